// Input masks as plain functions of text.
#include "platform/forms/boxes/masks.h"

#include "platform/fields/display.h"

#include <QRegularExpression>

#include <algorithm>

namespace ksw::forms {
namespace {

// Translates between masks, the text of a box and the stored value, keeping no state between
// calls. In a mask, 9 stands for a digit, # for a digit or sign, X and ! for any character, and
// the rest are literals. qt_mask prepares a value for editing; masked_value and parse_date read
// the box's text back. For amounts, digits_of works out the limits that begins_number tests and
// refused_digits_notice puts into words.
bool is_place(QChar code) {
    return QStringView(u"9#X!").contains(code);
}

bool follows(QChar code, QChar character) {
    if (!is_place(code))
        return character == code;
    const bool sign = character == '-' || character == '+';
    return code == 'X' || code == '!' || character == ' ' || character.isDigit() || (code == '#' && sign);
}

} // namespace

bool has_places(const QString& mask) {
    return std::any_of(mask.begin(), mask.end(), [](QChar code) { return code != 'X' && code != '!'; });
}

QString qt_mask(const QString& mask, const QString& value) {
    QString result;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        // Only characters that the value has are compared, so a short or empty value follows the
        // mask too.
        if (i < value.size() && !follows(mask[i], value[i]))
            return {};
        if (mask[i] == '9')
            result += '0';
        else if (mask[i] == '#')
            result += '#';
        else if (is_place(mask[i]))
            result += mask[i] == '!' ? ">x!" : "x";
        else
            result += QString('\\') + mask[i];
    }
    // Mask 99-99 with the value 12-34x7 leaves x7, which is added as escaped literals. In Qt's
    // notation a semicolon ends the mask, so a rest that holds one cannot be carried this way.
    const QString rest = value.mid(mask.size());
    if (rest.contains(';') || rest.contains('\\'))
        return {};
    for (const QChar character : rest)
        result += QString('\\') + character;
    return result;
}

// With mask 99/99/9999, a box showing 12 and then only blanks and slashes gives end 2 and stores
// 12. Text beyond the mask is kept, but only when some place is filled.
QString masked_value(const QString& mask, const QString& shown) {
    qsizetype end = 0;
    for (qsizetype i = 0; i < std::min(mask.size(), shown.size()); ++i) {
        if (is_place(mask[i]) && shown[i] != ' ')
            end = i + 1;
    }
    return end > 0 && shown.size() > mask.size() ? shown : shown.left(end);
}

std::optional<QDate> parse_date(const QString& shown) {
    const QStringList parts = QString(shown).remove(' ').split('/');
    if (parts.join(QString()).isEmpty())
        return QDate();
    if (parts.size() != 3 || parts[2].size() != 4)
        return std::nullopt;
    // The parts come as month, day, year. One that is no number becomes 0 in toInt, which QDate
    // finds invalid; the year test also turns away 0999.
    const QDate date(parts[2].toInt(), parts[0].toInt(), parts[1].toInt());
    return date.isValid() && date.year() >= 1000 ? std::optional(date) : std::nullopt;
}

Digits digits_of(const Field& field, const QString& mask) {
    // The point takes a place of its own: width 8 with 2 decimals leaves 5 before it.
    const auto places = [](qsizetype width, qsizetype decimals) {
        return Digits{static_cast<int>(decimals > 0 ? width - decimals - 1 : width),
                      static_cast<int>(decimals)};
    };
    const Digits stored = places(field.width, field.decimals);
    if (mask.isEmpty())
        return stored;
    const Digits masked = places(mask.size(), mask.contains('.') ? mask.size() - mask.indexOf('.') - 1 : 0);
    if (field.type != FieldType::number || field.table.empty())
        return masked;
    return {std::min(masked.whole, stored.whole), std::min(masked.decimals, stored.decimals)};
}

bool begins_number(const QString& text, Digits digits) {
    static const QRegularExpression number(R"(\A(-?[0-9]*)(\.[0-9]*)?\z)");
    const auto match = number.match(text);
    // The first group counts the minus, the second the point. With 5 and 2 places, -1234.56
    // measures 5 and 3 and passes, while -12345 measures 6 and fails.
    return match.hasMatch() && match.capturedLength(1) <= digits.whole &&
           match.capturedLength(2) <= (digits.decimals > 0 ? digits.decimals + 1 : 0);
}

QString refused_digits_notice(Digits digits, bool whole, bool decimals, const QString& holds) {
    const QString after = digits.decimals == 0   ? QString("no decimals")
                          : digits.decimals == 1 ? QString("1 digit after it")
                                                 : QString("%1 digits after it").arg(digits.decimals);
    // The sign takes one of the places before the point.
    const bool negative = holds.startsWith('-');
    const QString before =
        QString("%1 digits before the decimal point").arg(digits.whole - (negative ? 1 : 0)) +
        (negative ? " of a negative amount" : "");
    QString takes;
    if (whole && decimals)
        takes = before + " and " + after;
    else if (whole)
        takes = before;
    else if (digits.decimals == 0)
        takes = "a whole number";
    else
        takes = QString(after).replace("after it", "after the decimal point");
    return "This box takes only " + takes +
           (holds.isEmpty() ? ". It is empty." : ". It holds " + holds + '.');
}

QString number_text(const Decimal& number, int decimals) {
    // 1.5 at 2 decimals survives the rounding; 1.234 does not, and is written out in full so that
    // no digit is lost.
    return number.rounded(decimals) == number ? amount_text(number, decimals)
                                              : QString::fromStdString(number.to_string());
}

bool is_whole_number_mask(const QString& mask) {
    return !mask.isEmpty() && std::all_of(mask.begin(), mask.end(), [](QChar code) { return code == '#'; });
}

Screened screen_whole_number(QString& text, int& caret, const QString& mask, const QString& stored) {
    static const QRegularExpression places(R"(\A[-+ 0-9.]*\z)");
    // Commas before the caret are counted while they are still there: 1,234 with the caret at 3
    // becomes 1234 with the caret at 2.
    caret -= static_cast<int>(text.left(caret).count(','));
    text.remove(',');
    if (!places.match(text).hasMatch())
        return {};
    if (text.count('.') > stored.count('.'))
        return {.notice = whole_number_notice};
    if (text.size() > std::max(mask.size(), stored.size()))
        return {.notice = QString("This box takes only %1 digits.").arg(mask.size())};
    return {.taken = true};
}

} // namespace ksw::forms
