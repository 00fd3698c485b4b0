// Works out the kind of every expression of a layout, and so finds the bad ones.
#include "platform/reportwriter/compose/faults.h"

#include "platform/reportwriter/compose/scope.h"
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/expressions/operators.h"
#include "platform/reportwriter/layout/outline.h"

namespace ksw::reportwriter {
namespace {

// Finds the bad expressions of a layout by working out their kinds, with a field judged by its
// declared type and not by any row. `find_faults` gets an outline, then hands its bands and group
// expressions to one `Checker`, which walks the steps and their branches. `kind` descends into an
// expression and throws at the first mistake; `check` records that as a fault and goes on with the
// next expression. Names resolve through one shared scope, so a list's level must be open while
// its contents are checked.
class Checker {
public:
    explicit Checker(const Context& context)
        : scope_(context), report_rows_(scope_, context.rows.alias(), context.rows.resting_row()) {}

    void check(const Band& band) {
        for (const Step& step : band) {
            const Line& line = *step.line;
            for_each_paragraph(line.content, [&](const Paragraph& paragraph) {
                for (const Span& span : paragraph.spans)
                    if (span.type == Span::Type::expression)
                        check(span.text, line);
            });
            const auto* marker = std::get_if<Marker>(&line.content);
            if (marker && marker->type == Marker::Type::each) {
                check_each(step, EachClause(marker->argument));
            } else if (marker && marker->type == Marker::Type::if_) {
                check(marker->argument, line);
                check(step.body);
            }
            // The list's level has closed by now, just as `Filler::fill_each` ends its walk before
            // this branch, so bare names here are not looked up in that list.
            check(step.otherwise);
        }
    }

    void check(const QString& expression, const Line& line) {
        try {
            kind(parse_expression(expression));
        } catch (const std::runtime_error& error) {
            faults.push_back({line.number, expression, about_expression(expression, error.what())});
        }
    }

    std::vector<Fault> faults;

private:
    void check_each(const Step& step, const EachClause& each) {
        try {
            // An unknown list throws here, so the line gets one fault and its body goes unchecked.
            // Mistakes in the condition or the body are caught one by one in `check`.
            const Scope::Level level(scope_, each.list, scope_.list(each.list).resting_row());
            if (!each.condition.isEmpty())
                check(each.condition, *step.line);
            check(step.body);
        } catch (const Error& error) {
            faults.push_back({step.line->number, {}, error.message()});
        }
    }

    Kind kind(const Expression& expression) {
        switch (expression.form) {
        case Expression::Form::constant:
            return kind_of(expression.constant);
        case Expression::Form::name: {
            const Scope::Meaning meaning = scope_.meaning_of(expression);
            // A variable declares no kind, so it is called and its value is classed.
            return meaning.variable ? kind_of((*meaning.variable)()) : kind_of(meaning.field->type);
        }
        case Expression::Form::operation: {
            const Kind left = kind(expression.arguments.front());
            const Kind right = expression.arguments.size() > 1 ? kind(expression.arguments[1]) : left;
            // An operator spelt with letters gives a flag whatever it joins. Its operands were
            // still worked out above, so mistakes inside them are found.
            return expression.name.front().isLetter() ? Kind::flag : result_of(expression.name, left, right);
        }
        default:
            return kind_of_call(expression);
        }
    }

    Kind kind_of_call(const Expression& call) {
        const Function& function = scope_.function(call.name);
        if (!function.accepts(call.arguments.size()))
            throw Error(QString("It is written %1.").arg(function.usage));
        std::size_t count = call.arguments.size();
        std::optional<Scope::Level> level;
        // The last argument of a total names a list and is no value. For `sum(price, items)` the
        // count drops from 2 to 1, and `price` is checked with the level of `items` open; for
        // `count(items)` it drops to 0 and nothing is left to check.
        if (const QString list = call.name == "sum" || call.name == "count" ? totalled_list(call) : QString();
            !list.isEmpty()) {
            level.emplace(scope_, list, scope_.list(list).resting_row());
            --count;
        }
        for (std::size_t i = 0; i < count; ++i)
            function.require(i, kind(call.arguments[i]));
        return function.result;
    }

    // Must stay ahead of `report_rows_`: members are built in this order, and the level registers
    // itself in the scope.
    Scope scope_;
    Scope::Level report_rows_;
};

} // namespace

std::vector<Fault> find_faults(const Layout& layout, const Context& context) {
    Outline outline;
    try {
        outline = outline_of(layout);
    } catch (const LayoutError& error) {
        return {{error.line, {}, error.fault}};
    }
    Checker checker(context);
    for (const Running* running : {&outline.header, &outline.footer})
        for (const auto* band : {&running->every, &running->first, &running->later})
            checker.check(band->value_or(Band()));
    for (const Band* band : {&outline.title, &outline.heads, &outline.detail, &outline.summary})
        checker.check(*band);
    checker.check(outline.empty.value_or(Band()));
    for (const Group& group : outline.groups) {
        checker.check(std::get<Marker>(group.line->content).argument, *group.line);
        checker.check(group.header);
        checker.check(group.footer);
    }
    // Headers and footers were checked first, so the faults are not yet in line order. Stability
    // keeps those of one line in the order they were found.
    std::stable_sort(checker.faults.begin(), checker.faults.end(),
                     [](const Fault& a, const Fault& b) { return a.line < b.line; });
    return checker.faults;
}

QString about_expression(const QString& expression, const QString& fault) {
    constexpr qsizetype shown = 80;
    // An expression of 80 characters appears whole; one of 81 is cut to 80 and gets the dots.
    return '{' + (expression.size() > shown ? expression.left(shown) + "..." : expression) + "}: " + fault;
}

} // namespace ksw::reportwriter
