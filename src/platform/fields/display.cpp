// Values as people read them, and as they stand in index keys.
#include "platform/fields/display.h"

#include "platform/fields/code_page.h"

#include <QLocale>

namespace ksw {

// Turns stored values into text for people and into the padded bytes that index keys are sought
// by. What `display_text` prints depends on the type the stored value holds, not on the field's
// declared type, and falls back to text. The key side pads first and encodes last, so the width
// counts characters.
QString date_text(QDate date) {
    return date.toString(u"MM/dd/yyyy");
}

QString date_or_slashes(QDate date) {
    return date.isValid() ? date_text(date) : "  /  /    ";
}

QString stamp_text(const QDateTime& moment) {
    return QLocale::c().toString(moment, u"dddd            MMMM d, yyyy        HH:mm:ss");
}

QString date_key(QDate date) {
    // An invalid date formats as an empty string, which the padding turns into the blanks.
    return padded(date.toString(u"yyyyMMdd"), 8);
}

QString amount_text(const Decimal& amount, int places) {
    return QString::fromStdString(amount.to_string(places));
}

QString grouped_amount_text(const Decimal& amount, int places) {
    QString text = amount_text(amount, places);
    const qsizetype first_digit = text.startsWith('-') ? 1 : 0;
    // Index of the decimal point: "-1234567.50" has 11 characters, so 8. Commas then go in at 5
    // and 2, right to left so that no insertion shifts a later place. Stopping at the first digit
    // keeps "-123.00" from becoming "-,123.00".
    const qsizetype point = places > 0 ? text.size() - places - 1 : text.size();
    for (qsizetype at = point - 3; at > first_digit; at -= 3)
        text.insert(at, ',');
    return text;
}

QString display_text(const Row& row, const Field& field) {
    const tables::Value value = row.value(field.stored_name());
    if (const auto* amount = std::get_if<Decimal>(&value))
        return amount_text(*amount, field.decimals);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "Y" : "N";
    if (std::holds_alternative<tables::Day>(value))
        return date_text(Date::decode(value));
    return Text::decode(value);
}

QString padded(const QString& text, int width) {
    return text.leftJustified(width, ' ', true);
}

QString without_trailing_blanks(QString text) {
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QString comparable(const QString& text) {
    return upper(without_trailing_blanks(text));
}

std::string whole_key(const Text& field, const QString& value) {
    return to_code_page(padded(value, field.width));
}

tables::KeyRange whole_range(const Text& field, const QString& value) {
    const std::string key = whole_key(field, value);
    return {key, key};
}

} // namespace ksw
