// A recursive-descent parser for expressions.
#include "platform/reportwriter/expressions/expression.h"

#include "platform/reportwriter/error.h"

namespace ksw::reportwriter {
namespace {

using Form = Expression::Form;

// Together these bound the depth of the tree, and so of everything that walks it.
constexpr int most_terms = 400;
// Counts brackets, call arguments, "not" and minus signs within one another. A plain chain such as
// a + b + c also deepens the tree, by one for each operator, and is held by most_terms instead.
constexpr int deepest_nesting = 32;

/// From the loosest to the tightest. Within a level, the longer spellings come first.
const std::vector<QStringList> operator_levels{
    {"or"}, {"and"}, {"<>", "<=", ">=", "=", "<", ">"}, {"+", "-"}, {"*", "/"}};
// The index of the comparisons in operator_levels. It must move along if a level is added before
// them.
constexpr std::size_t comparison_level = 2;

bool is_name_letter(QChar letter) {
    return letter.isLetterOrNumber() || letter == '_';
}

// Reads the text from the front, with rest_ holding what is left, without blanks at either end.
// binary goes down the operator levels to term, which comes back up through nested for whatever
// stands inside something else. The counters are not reset, so a parser serves one text, and that
// text must stay alive meanwhile because rest_ is only a view of it.
class ExpressionParser {
public:
    explicit ExpressionParser(QStringView text) : rest_(text.trimmed()) {}

    Expression whole() {
        Expression result = binary(0);
        // In "1 2" the 1 is a complete expression, and the 2 left over is an error.
        if (!rest_.isEmpty())
            unexpected();
        return result;
    }

private:
    [[noreturn]] void unexpected() const {
        throw Error(rest_.isEmpty() ? QString("Something is missing at its end.")
                                    : QString("\"%1\" is not understood here.").arg(rest_.left(20)));
    }

    // The part taken is cut off before the blanks after it are dropped, so it does not include
    // them.
    QStringView take_first(qsizetype count) {
        const QStringView taken = rest_.left(count);
        rest_ = rest_.mid(count).trimmed();
        return taken;
    }

    template <class Test>
    QStringView take_while(Test belongs) {
        return take_first(std::find_if_not(rest_.begin(), rest_.end(), belongs) - rest_.begin());
    }

    // On a mismatch nothing is consumed. A token of letters must end where the word ends, so "or"
    // is not taken from the start of "order".
    bool take(const QString& token) {
        const qsizetype size = token.size();
        if (!rest_.startsWith(token, Qt::CaseInsensitive) ||
            (token.front().isLetter() && rest_.size() > size && is_name_letter(rest_[size])))
            return false;
        take_first(size);
        return true;
    }

    void expect(const QString& token) {
        if (!take(token))
            unexpected();
    }

    Expression nested(std::size_t level) {
        if (++depth_ > deepest_nesting)
            throw Error("It is nested too deeply.");
        Expression result = binary(level);
        --depth_;
        return result;
    }

    static Expression operation(const QString& name, Expression first) {
        Expression result{.form = Form::operation, .name = name};
        result.arguments.push_back(std::move(first));
        return result;
    }

    // Operators of one level group from the left, because the right side is read one level
    // tighter: 10 - 4 - 3 is (10 - 4) - 3. In 1 + 2 * 3 the right side of the plus takes in the
    // whole product.
    Expression binary(std::size_t level) {
        if (level == operator_levels.size())
            return term();
        const QStringList& operators = operator_levels[level];
        Expression left = binary(level + 1);
        for (;;) {
            // The search itself consumes the operator, as take does so when it matches.
            const auto found =
                std::find_if(operators.begin(), operators.end(), [this](auto& o) { return take(o); });
            if (found == operators.end())
                return left;
            left = operation(*found, std::move(left));
            left.arguments.push_back(binary(level + 1));
        }
    }

    Expression term() {
        if (++terms_ > most_terms)
            throw Error("It is too long.");
        // Takes in a comparison but stops before "and": not a = b and c means (not (a = b)) and c.
        if (take("not"))
            return operation("not", nested(comparison_level));
        if (take("-")) {
            // A minus sign becomes a subtraction from zero. It binds to the next term alone, so -2
            // * 3 is (0 - 2) * 3.
            Expression negation = operation("-", {.constant = Decimal(0)});
            negation.arguments.push_back(nested(operator_levels.size()));
            return negation;
        }
        if (take("(")) {
            Expression inner = nested(0);
            expect(")");
            return inner;
        }
        if (rest_.startsWith('"') || rest_.startsWith('\''))
            return quoted();
        if (!rest_.isEmpty() && (rest_.front().isDigit() || rest_.front() == '.'))
            return number();
        if (take("true"))
            return {.constant = true};
        if (take("false"))
            return {.constant = false};
        return name_or_call();
    }

    Expression quoted() {
        // The text ends at the next mark of the same sort. There is no escape, but the other sort
        // of mark may stand inside.
        const qsizetype close = rest_.indexOf(rest_.front(), 1);
        if (close < 0)
            throw Error("A quotation mark is not closed.");
        return {.constant = take_first(close + 1).mid(1).chopped(1).toString()};
    }

    Expression number() {
        const QString digits = take_while([](QChar c) { return c.isDigit() || c == '.'; }).toString();
        // All digits and points are taken together, so 1.2.3 fails as one number. More than 24
        // characters are refused without parsing.
        const auto value = digits.size() > 24 ? std::nullopt : Decimal::parse(digits.toStdString());
        if (!value)
            throw Error(QString("\"%1\" is not a number.").arg(digits));
        return {.constant = *value};
    }

    QString word() {
        const QStringView letters = take_while(is_name_letter);
        if (letters.isEmpty())
            unexpected();
        return letters.toString().toLower();
    }

    Expression name_or_call() {
        Expression result{.form = Form::name, .name = word()};
        if (take(".")) {
            // The first word turns out to be the alias: it moves there, and the word after the
            // point becomes the name.
            result.alias = std::exchange(result.name, word());
        } else if (take("(")) {
            result.form = Form::call;
            // Only a call without arguments may close here. After a comma another argument must
            // follow, so f(a,) is an error.
            if (take(")"))
                return result;
            do
                result.arguments.push_back(nested(0));
            while (take(","));
            expect(")");
        }
        return result;
    }

    QStringView rest_;
    int depth_ = 0;
    int terms_ = 0;
};

} // namespace

Expression parse_expression(QStringView text) {
    if (text.trimmed().isEmpty())
        throw Error("It is empty.");
    return ExpressionParser(text).whole();
}

} // namespace ksw::reportwriter
