// Evaluating the tree of an expression.
#include "platform/reportwriter/compose/evaluator.h"

#include "platform/fields/display.h"
#include "platform/reportwriter/compose/faults.h"
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/expressions/operators.h"

namespace ksw::reportwriter {
namespace {

using Form = Expression::Form;

// Applied to the result of each operation and call, so that nested ones cannot build up a huge
// text step by step. Other kinds of value pass unchanged.
Value bounded(Value value) {
    if (const auto* text = std::get_if<QString>(&value); text && text->size() > longest_text)
        throw Error("The text grows too long.");
    return value;
}

} // namespace

Evaluator::Walk::Walk(Evaluator& evaluator, const QString& alias, const Rows& rows)
    : evaluator_(evaluator), selection_(rows.select([&evaluator](std::int64_t, std::int64_t) {
          evaluator.pace_.step();
          return true;
      })),
      level_(evaluator.scope_, alias, rows.resting_row()) {
    evaluator.walks_.push_back(this);
}

bool Evaluator::Walk::go(std::size_t index) {
    evaluator_.pace_.step();
    // The index is stored even if the row has been deleted, so `total` can return to it. The level
    // then still holds the row before, and names go on reading that one.
    index_ = index;
    const Row* row = selection_->at(index);
    if (row)
        level_.row = row;
    return row != nullptr;
}

// Parses each text once and keeps the tree. The trees stay at the same address while the map
// grows, which `total` relies on when it uses that address as a key. Failures in the work, not
// just in parsing, are reported with the expression's text.
template <class Work>
auto Evaluator::on_parsed(const QString& expression, const Work& work) {
    try {
        auto found = parsed_.find(expression);
        if (found == parsed_.end())
            found = parsed_.emplace(expression, parse_expression(expression)).first;
        return work(found->second);
    } catch (const std::runtime_error& error) {
        throw Error(about_expression(expression, error.what()));
    }
}

Value Evaluator::value(const QString& expression) {
    return on_parsed(expression, [this](const Expression& parsed) { return evaluate(parsed); });
}

QString Evaluator::text(const QString& expression) {
    return on_parsed(expression, [this](const Expression& parsed) { return evaluate_text(parsed); });
}

// Only a bare name gets special treatment, because only there is the field known, with its
// decimals. A calculated value goes through `to_text`.
QString Evaluator::evaluate_text(const Expression& expression) {
    if (expression.form != Form::name)
        return to_text(evaluate(expression));
    const Scope::Meaning meaning = scope_.meaning_of(expression);
    if (meaning.variable)
        return to_text((*meaning.variable)());
    if (meaning.field->type == FieldType::number)
        return display_text(*meaning.row, field_from({}, *meaning.field));
    // A question that nobody has answered must not print as "No".
    if (meaning.field->type == FieldType::logical &&
        !std::holds_alternative<bool>(meaning.row->value(meaning.field->name)))
        return {};
    return to_text(read_field(*meaning.row, *meaning.field));
}

Value Evaluator::evaluate(const Expression& expression) {
    switch (expression.form) {
    case Form::constant:
        return expression.constant;
    case Form::operation:
        return bounded(operation(expression));
    case Form::call:
        return bounded(call(expression));
    default:
        const Scope::Meaning meaning = scope_.meaning_of(expression);
        return meaning.variable ? (*meaning.variable)() : read_field(*meaning.row, *meaning.field);
    }
}

Value Evaluator::operation(const Expression& expression) {
    const std::vector<Expression>& sides = expression.arguments;
    Value left = evaluate(sides.front());
    // Returned before the other operators, since `not` has no second side.
    if (expression.name == "not")
        return is_empty(left);
    // For `and` and `or`, the right side is not evaluated once the left has settled the answer, so
    // functions called in it do not run. The result is a logical value, not one of the sides.
    if (expression.name == "and")
        return !is_empty(left) && !is_empty(evaluate(sides[1]));
    if (expression.name == "or")
        return !is_empty(left) || !is_empty(evaluate(sides[1]));
    Value right = evaluate(sides[1]);
    // A field that is joined to text reads as it would print.
    if (expression.name == "+" && kind_of(left) == Kind::text && sides[1].form == Form::name)
        right = evaluate_text(sides[1]);
    else if (expression.name == "+" && kind_of(right) == Kind::text && sides[0].form == Form::name)
        left = evaluate_text(sides[0]);
    return operate(expression.name, left, right);
}

Value Evaluator::call(const Expression& expression) {
    const std::vector<Expression>& arguments = expression.arguments;
    if (expression.name == "if") {
        // Only the chosen branch is evaluated. With two arguments and an empty condition, 2 is
        // past the end and the result is empty text.
        const std::size_t chosen = is_empty(evaluate(arguments[0])) ? 2 : 1;
        return chosen < arguments.size() ? evaluate(arguments[chosen]) : QString();
    }
    if (expression.name == "sum" || expression.name == "count")
        return total(expression);
    // The innermost walk counts, so inside a list this is the number of the list's row, not the
    // report's.
    if (expression.name == "row")
        return Decimal(walks_.back()->printed);

    const Function& function = scope_.function(expression.name);
    Call given{.now = scope_.context().now};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A text parameter receives a field as it prints, any other its plain value. Each
        // argument's kind is checked before the next one is evaluated.
        given.values.push_back(function.parameter(i) == Kind::text ? evaluate_text(arguments[i])
                                                                   : evaluate(arguments[i]));
        function.require(i, kind_of(given.values.back()));
    }
    return function.body(given);
}

Decimal Evaluator::total(const Expression& call) {
    if (const QString name = totalled_list(call); !name.isEmpty()) {
        // A list is walked afresh each time and its total is not kept. The walk is the innermost
        // one while the terms are evaluated, and ends on return.
        Walk walk(*this, name, list(name));
        return add_up(call, walk, {0, walk.size()});
    }
    // The range is part of the key: a footer's sum is worked out anew for rows 0 to 2 and for rows
    // 2 to 3, while a sum over the whole report in a detail line is worked out once, not for every
    // row.
    const std::pair key(&call, totalled_);
    if (const auto known = totals_.find(key); known != totals_.end())
        return known->second;
    // Adding up overwrites the index of the report's walk, so it is saved first. It is empty if
    // the walk has not been on a row yet, and then there is nothing to return to.
    const std::optional<std::size_t> place = walks_.front()->index_;
    const Decimal result = add_up(call, *walks_.front(), totalled_);
    // Moving the report's rows has moved their related tables too, and the lists may run over those.
    walks_.front()->index_ = place;
    // Runs from the report's own walk inwards, so the outer rows are in place before the lists
    // inside them.
    for (Walk* walk : walks_)
        if (walk->index_)
            walk->go(*walk->index_);
    return totals_[key] = result;
}

// A row that another desk has deleted meanwhile is not printed, so it is not counted either.
Decimal Evaluator::add_up(const Expression& call, Walk& walk, Range range) {
    Decimal sum;
    for (std::size_t i = range.first; i < range.second; ++i) {
        if (!walk.go(i))
            continue;
        if (call.name == "count") {
            sum += Decimal(1);
            continue;
        }
        const Value term = evaluate(call.arguments.front());
        // A term that was never filled in is left out before its kind is checked, so it adds
        // nothing and raises no error.
        if (is_empty(term))
            continue;
        // Must come before `std::get`, which would throw an error about the variant, not about the
        // expression, for a term that is no number.
        scope_.function(call.name).require(0, kind_of(term));
        sum += std::get<Decimal>(term);
    }
    return sum;
}

} // namespace ksw::reportwriter
