// The operators, on each kind of value.
#include "platform/reportwriter/expressions/operators.h"

#include "platform/fields/display.h"
#include "platform/reportwriter/error.h"

namespace ksw::reportwriter {
namespace {

// Checks and computes the two-sided operators. `operate` first asks `result_of` about the kinds,
// which throws for a pair that does not fit, so the `std::get` calls after it meet the kinds that
// they name. `result_of` works on kinds alone and so can also answer for a value that is not yet
// known, given as `Kind::any`. `same_value` shares `compare` with the comparison operators.
constexpr int quotient_places = 10;
constexpr int most_days = 1'000'000;

bool is_comparison(const QString& operation) {
    return QStringView(u"<=>").contains(operation.front());
}

/// Below, at or above zero, for two values of one kind.
int compare(const Value& left, const Value& right) {
    // Case and trailing blanks do not count: "Smith" and "SMITH  " compare as 0. `right` must hold
    // text too, or `std::get` throws.
    if (const auto* text = std::get_if<QString>(&left))
        return without_trailing_blanks(*text).compare(without_trailing_blanks(std::get<QString>(right)),
                                                      Qt::CaseInsensitive);
    return left < right ? -1 : left == right ? 0 : 1;
}

Decimal calculate(QChar operation, const Decimal& left, const Decimal& right) {
    if (operation == '/' && right.is_zero())
        throw Error("It divides by zero.");
    switch (operation.unicode()) {
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '*':
        return left * right;
    default:
        return left.divided_by(right, quotient_places);
    }
}

} // namespace

Kind result_of(const QString& operation, Kind left, Kind right) {
    const bool unknown = left == Kind::any || right == Kind::any;
    if (is_comparison(operation)) {
        if (unknown || left == right)
            return Kind::flag;
    } else if (operation == "+" && (left == Kind::text || right == Kind::text)) {
        // Tested before `unknown`, since joining to text gives text whatever the other side turns
        // out to be.
        return Kind::text;
    } else if (unknown) {
        return Kind::any;
    } else if (right == Kind::number &&
               (left == Kind::number || (left == Kind::date && (operation == "+" || operation == "-")))) {
        return left;
    } else if (operation == "-" && left == Kind::date && right == Kind::date) {
        return Kind::number;
    }
    throw Error(
        QString("%1 cannot stand between %2 and %3.").arg(operation, describe(left), describe(right)));
}

Value operate(const QString& operation, const Value& left, const Value& right) {
    const Kind result = result_of(operation, kind_of(left), kind_of(right));
    if (result == Kind::flag) {
        const int order = compare(left, right);
        // The character for the order found is looked up in the operator itself: for equal values
        // "<=" holds an '=' and is true, while "<>" holds none and is false.
        return operation.contains(order < 0 ? '<' : order > 0 ? '>' : '=');
    }
    if (result == Kind::text)
        return to_text(left) + to_text(right);
    if (kind_of(left) == Kind::number)
        return calculate(operation.front(), std::get<Decimal>(left), std::get<Decimal>(right));
    const QDate date = std::get<QDate>(left);
    // Counts from the right date to the left one, so 5 March minus 1 March is 4.
    if (result == Kind::number)
        return Decimal::scaled(std::get<QDate>(right).daysTo(date), 0);
    const auto& days = std::get<Decimal>(right);
    if (days.abs() > most_days)
        throw Error("That is too many days.");
    return date.addDays((operation == "-" ? -days : days).to_integer());
}

bool same_value(const Value& left, const Value& right) {
    return kind_of(left) == kind_of(right) && compare(left, right) == 0;
}

} // namespace ksw::reportwriter
