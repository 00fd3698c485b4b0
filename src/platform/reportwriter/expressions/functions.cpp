// The built-in functions.
#include "platform/reportwriter/expressions/functions.h"

#include "platform/fields/display.h"
#include "platform/reportwriter/error.h"

#include <QLocale>

namespace ksw::reportwriter {
namespace {

// Holds the functions that an expression can call, in a table built once. Each row gives the usage
// text, the kind of the result, a line of help and a body. The usage text is also the signature:
// the constructor of Function reads the name, the parameter kinds and the number of required
// arguments out of it. Bodies take their arguments by index through Call and report bad ones by
// throwing Error. The rows for if, sum, count and row have an empty body, which must not be
// called.
constexpr int any_length = static_cast<int>(longest_text);
constexpr int most_places = 10;

// Empty values bring no separator with them: join(", ", "Ann", "", "Lee") starts at index 1 and
// gives "Ann, Lee". The loop ends after the piece that takes the result past longest_text, so a
// long list cannot grow it without limit.
QString joined(const Call& call, std::size_t first, const QString& separator) {
    QString result;
    for (std::size_t i = first; call.has(i) && result.size() <= longest_text; ++i)
        if (!is_empty(call.values[i]))
            result += (result.isEmpty() ? QString() : separator) + call.text(i).trimmed();
    return result;
}

Value either(const Call& call) {
    // The search leaves out the last value. If all before it are empty, the iterator stops on the
    // last one, which is then the answer whether empty or not.
    return *std::find_if_not(call.values.begin(), call.values.end() - 1, is_empty);
}

/// Yes/no answers are often kept as letters, so "N" is a no although it is not empty.
bool is_yes(const Value& value) {
    // Blanks and case do not count, so " no " is a no as well.
    const QString text = to_text(value).trimmed().toUpper();
    return !is_empty(value) && text != "N" && text != "NO";
}

Value proper(const Call& call) {
    QString text = call.text(0).toLower();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The text was put in small letters first, so a capital two places back is one that this
        // loop has set. In "o'neil" the O is already raised when the n is reached, and the n
        // follows it. In "joe's" the letter before the apostrophe is a small e, and the s stays
        // small.
        const bool after_prefix = i >= 2 && text[i - 1] == '\'' && text[i - 2].isUpper(); // O'Neil, but Joe's
        if (i == 0 || after_prefix || !(text[i - 1].isLetterOrNumber() || text[i - 1] == '\''))
            text[i] = text[i].toUpper();
    }
    return text;
}

Value replace(const Call& call) {
    QString text = call.text(0);
    // An empty search text would match at every position.
    if (call.text(1).isEmpty())
        return text;
    // Checked before the replacement, so that the long text is never built. 300 matches and a
    // third text of 1,000 characters count as 300,000. Overlapping matches are counted too, so the
    // figure is not below what is really put in.
    if (text.count(call.text(1)) * call.text(2).size() > longest_text)
        throw Error("The text grows too long.");
    return text.replace(call.text(1), call.text(2));
}

Value phone(const Call& call) {
    QString text = call.text(0).trimmed();
    // Drops an area code that was left blank: "(   )555-1234" becomes "555-1234". What then has no
    // digit at all counts as no number.
    if (text.startsWith("(   )"))
        text.remove(0, 5);
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) ? text : QString();
}

Value money(const Call& call) {
    // Rounding comes before the sign is looked at, so -0.004 gives "$0.00" and not "-$0.00".
    const Decimal cents = call.number(0).rounded(2);
    return QString(cents < 0 ? "-$" : "$") + grouped_amount_text(cents.abs());
}

Value number_in(const Call& call) {
    // Accepts an amount as it is written for people: "$1,234.50" is read as 1234.50. Empty text
    // gives a default Decimal instead of an error.
    QString text = call.text(0).trimmed().remove('$').remove(',');
    const auto number = text.isEmpty() ? Decimal() : Decimal::parse(text.toStdString());
    if (!number)
        throw Error(QString("\"%1\" is not a number.").arg(call.text(0).left(40)));
    return *number;
}

Value age(const Call& call) {
    const QDate born = call.date(0);
    const QDate on = call.has(1) ? call.date(1) : call.now.date();
    if (!born.isValid() || !on.isValid())
        return Decimal();
    // Pairs compare the month first and then the day. For someone born on 15 June 1980, 14 June
    // 2020 is before the birthday and gives 39, and the next day gives 40. Someone born on 29
    // February turns a year older on 1 March in a common year.
    const bool had_birthday = std::pair(on.month(), on.day()) >= std::pair(born.month(), born.day());
    return Decimal(on.year() - born.year() - (had_birthday ? 0 : 1));
}

QString date_part(const Call& call, const QString& format) {
    // The C locale gives English names whatever the language of the machine.
    return QLocale::c().toString(call.date(0), format);
}

// In a usage text only the words text, number and date set a parameter's kind; any other word
// accepts every kind. A body must ask has before it reads an argument in square brackets.
std::vector<Function> make_built_in_functions() {
    using C = const Call&;
    constexpr Kind text = Kind::text;
    constexpr Kind number = Kind::number;
    // The limits passed to whole look at one argument at a time. date(2023, 2, 31) passes them
    // all, and QDate then makes an invalid date of it.
    return {
        {"if(test, value[, value])", Kind::any, "The first value when the test holds, else the second", {}},
        {"either(value, value...)", Kind::any, "The first value that is not empty", either},
        {"empty(value)", Kind::flag, "Whether nothing is entered", [](C c) { return is_empty(c.values[0]); }},
        {"box(test)", text, "A box, ticked for a yes",
         [](C c) { return QString(is_yes(c.values[0]) ? "☒" : "☐"); }},
        {"yesno(text)", text, "Yes or No for a Y/N answer, and nothing for none",
         [](C c) { return is_empty(c.values[0]) ? QString() : to_text(is_yes(c.values[0])); }},

        {"join(text, text...)", text, "The texts that are not empty, with the first between them",
         [](C c) { return joined(c, 1, c.text(0)); }},
        {"lines(text...)", text, "The texts that are not empty, one to a line",
         [](C c) { return joined(c, 0, "\n"); }},
        {"text(text)", text, "Any value as text", [](C c) { return c.text(0); }},
        {"trim(text)", text, "Without blanks at either end", [](C c) { return c.text(0).trimmed(); }},
        {"upper(text)", text, "In capitals", [](C c) { return c.text(0).toUpper(); }},
        {"lower(text)", text, "In small letters", [](C c) { return c.text(0).toLower(); }},
        {"proper(text)", text, "With A Capital To Each Word", proper},
        {"len(text)", number, "The number of characters",
         [](C c) { return Decimal::scaled(c.text(0).size(), 0); }},
        {"left(text, number)", text, "The first so many characters",
         [](C c) { return c.text(0).left(c.whole(1, any_length)); }},
        {"right(text, number)", text, "The last so many characters",
         [](C c) { return c.text(0).right(c.whole(1, any_length)); }},
        {"mid(text, number[, number])", text, "From that character on, so many characters",
         [](C c) {
             // Characters are counted from 1 here and from 0 in Qt: mid("abcdef", 2, 3) starts at
             // index 1 and gives "bcd". Without a third argument, -1 takes everything to the end.
             return c.text(0).mid(c.whole(1, any_length) - 1, c.has(2) ? c.whole(2, any_length) : -1);
         }},
        {"pad(text, number)", text, "Cut, or filled with blanks, to that length",
         [](C c) { return padded(c.text(0), c.whole(1, 1000)); }},
        {"replace(text, text, text)", text, "With the second text replaced by the third", replace},
        {"contains(text, text)", Kind::flag, "Whether the second text is part of the first",
         [](C c) { return c.text(0).contains(c.text(1), Qt::CaseInsensitive); }},
        {"phone(text)", text, "A telephone number, or nothing when it has no digits", phone},

        {"money(number)", text, "$1,234.50", money},
        {"amount(number[, number])", text, "1,234.50, or with so many decimals",
         [](C c) { return grouped_amount_text(c.number(0), c.has(1) ? c.whole(1, most_places) : 2); }},
        {"round(number, number)", number, "Rounded to so many decimals",
         [](C c) { return c.number(0).rounded(c.whole(1, most_places)); }},
        {"abs(number)", number, "Without its sign", [](C c) { return c.number(0).abs(); }},
        {"min(number, number)", number, "The smaller",
         [](C c) { return std::min(c.number(0), c.number(1)); }},
        {"max(number, number)", number, "The larger", [](C c) { return std::max(c.number(0), c.number(1)); }},
        {"number(text)", number, "Digits as a number", number_in},

        {"today()", Kind::date, "Today's date", [](C c) { return c.now.date(); }},
        {"time()", text, "The time of day",
         [](C c) { return QLocale::c().toString(c.now.time(), "h:mm AP"); }},
        {"date(number, number, number)", Kind::date, "The date of that year, month and day",
         [](C c) { return QDate(c.whole(0, 9999), c.whole(1, 12), c.whole(2, 31)); }},
        {"year(date)", number, "The year", [](C c) { return Decimal(c.date(0).year()); }},
        {"month(date)", number, "The month, from 1 to 12", [](C c) { return Decimal(c.date(0).month()); }},
        {"day(date)", number, "The day of the month", [](C c) { return Decimal(c.date(0).day()); }},
        {"monthname(date)", text, "January to December", [](C c) { return date_part(c, "MMMM"); }},
        {"weekday(date)", text, "Monday to Sunday", [](C c) { return date_part(c, "dddd"); }},
        {"age(date[, date])", number, "Whole years until today, or until the second date", age},

        {"sum(number[, list])", number, "The total over the report's rows, or over a list", {}},
        {"count([list])", number, "How many rows the report, or a list, has", {}},
        {"row()", number, "The number of this row in its list", {}},
    };
}

} // namespace

int Call::whole(std::size_t index, int most) const {
    // The range is checked on the Decimal, before the conversion, so the cast to int cannot
    // overflow.
    if (number(index) < 0 || number(index) > most)
        throw Error(QString("%1 should be from 0 to %2.").arg(to_text(number(index)), QString::number(most)));
    return static_cast<int>(number(index).to_integer());
}

Function::Function(const QString& written, Kind gives, QString purpose,
                   std::function<Value(const Call&)> does)
    : name(written.section('(', 0, 0)), usage(written), repeats(written.contains("...")), result(gives),
      help(std::move(purpose)), body(std::move(does)) {
    // Leaves the bare list of parameters: "mid(text, number[, number])" becomes
    // "text,number[,number]".
    QString list = usage.section('(', 1).chopped(1).remove("...").remove(' ');
    // Whatever stands before the first bracket is required, which makes 2 for mid. It must be
    // counted before the loop below removes the brackets. Skipping empty parts gives 0 for
    // "today()" and "count([list])".
    required = static_cast<std::size_t>(list.section('[', 0, 0).split(',', Qt::SkipEmptyParts).size());
    // With the brackets gone, optional parameters are listed like the others, so mid has 3.
    for (const QString& word : list.remove('[').remove(']').split(',', Qt::SkipEmptyParts))
        parameters.push_back(word == "text"     ? Kind::text
                             : word == "number" ? Kind::number
                             : word == "date"   ? Kind::date
                                                : Kind::any);
}

void Function::require(std::size_t index, Kind given) const {
    const Kind wanted = parameter(index);
    // Only numbers and dates are strict. A given kind of any passes, because the value's real kind
    // is not known from it.
    if ((wanted == Kind::number || wanted == Kind::date) && given != wanted && given != Kind::any)
        throw Error(QString("%1 needs %2, not %3.").arg(name, describe(wanted), describe(given)));
}

const std::vector<Function>& built_in_functions() {
    // Built on the first call and kept until the program ends, so references to its functions stay
    // valid.
    static const std::vector<Function> functions = make_built_in_functions();
    return functions;
}

} // namespace ksw::reportwriter
