// Conversions between values and the text in which a row stores them.
#include "platform/tables/format/values.h"

#include "platform/tables/format/names.h"
#include "platform/tables/outcome.h"

namespace ksw::tables {
namespace {

// Turns a field's stored bytes into a value and back. On the way in, `decode_value` tells blanks
// from content and hands the rest to the decoder for the field's type; on the way out,
// `encode_value` goes by the type that the value holds, not by the field's. So `settled` is where
// type and date range are checked, and it throws, while bytes that make no value and values too
// wide for their field come back as `nullopt`.
template <class T>
const T& expect(const FieldSpec& field, const Value& value) {
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw Error("The field " + in_quotes(field.name) + " cannot hold a value of that type.");
}

std::optional<Value> decode_date(std::string_view bytes) {
    int digits = 0;
    for (const char letter : bytes) {
        if (letter < '0' || letter > '9')
            return std::nullopt;
        digits = digits * 10 + (letter - '0');
    }
    if (digits == 0)
        return Blank{};
    // The digits are split as one number: 20240229 gives 2024, 2 and 29, while 20230229 splits as
    // well but fails `ok()`.
    const Day day = std::chrono::year(digits / 10000) / (digits / 100 % 100) / (digits % 100);
    return day.ok() ? std::optional<Value>(day) : std::nullopt;
}

std::optional<Value> decode_logical(char letter) {
    switch (lower_letter(letter)) {
    case 't':
    case 'y':
        return true;
    case 'f':
    case 'n':
        return false;
    case '?':
        return Blank{};
    default:
        return std::nullopt;
    }
}

std::optional<std::string> encode_number(const FieldSpec& field, const Decimal& number) {
    std::string text = number.to_string(field.decimals);
    const auto width = static_cast<std::size_t>(field.width);
    const std::size_t first_digit = text.starts_with('-') ? 1 : 0;
    // Only a number that is too wide gives up its leading zero: with two decimals, 0.5 is "0.50"
    // in a width of 4 but ".50" in 3, and -0.5 becomes "-.50" in 4.
    if (text.size() > width && text.compare(first_digit, 2, "0.") == 0)
        text.erase(first_digit, 1);
    if (text.size() > width)
        return std::nullopt;
    return text.insert(0, width - text.size(), ' ');
}

} // namespace

Value blank_value(const FieldSpec& field) {
    if (field.type == FieldType::text || field.type == FieldType::memo)
        return std::string();
    return Blank{};
}

Value settled(const FieldSpec& field, const Value& value) {
    if (std::holds_alternative<Blank>(value))
        return blank_value(field);
    switch (field.type) {
    case FieldType::text:
        // Kept whole even when it is too long for the field, so that the commit refuses it by name: a text
        // cut here would be stored cut without a word.
        return std::string(trim_right(expect<std::string>(field, value)));
    case FieldType::number:
        return expect<Decimal>(field, value).rounded(field.decimals);
    case FieldType::date: {
        const Day day = expect<Day>(field, value);
        // `date_digits` relies on this range, as it has four digits for the year.
        if (!day.ok() || day.year() < std::chrono::year(1) || day.year() > std::chrono::year(9999))
            throw Error("The date for " + in_quotes(field.name) + " would lie outside the years 1 to 9999.");
        return day;
    }
    case FieldType::logical:
        return expect<bool>(field, value);
    case FieldType::memo:
        break;
    }
    // Memos come here, and unlike texts they keep their trailing spaces.
    return expect<std::string>(field, value);
}

std::string date_digits(const Value& value) {
    const Day* day = std::get_if<Day>(&value);
    if (!day)
        return std::string(8, ' ');
    const auto year = static_cast<unsigned>(static_cast<int>(day->year()));
    const unsigned digits =
        year * 10000 + static_cast<unsigned>(day->month()) * 100 + static_cast<unsigned>(day->day());
    // The added 1 keeps the leading zeros and is then cut off: 4 March 33 is 330304, then
    // 100330304, then "00330304".
    return std::to_string(100'000'000 + digits).substr(1);
}

std::optional<Value> decode_value(const FieldSpec& field, std::string_view bytes) {
    // Comes before the test for blanks, since stars are content in a text. An empty text thus
    // reads as an empty string, as in `blank_value`, not as `Blank`.
    if (field.type == FieldType::text)
        return std::string(trim_right(bytes));
    // Other programs leave zero bytes in fields never filled in, and stars where a number overflowed.
    if (bytes.find_first_not_of(std::string_view(" \0*", 3)) == std::string_view::npos)
        return Blank{};
    if (field.type == FieldType::date)
        return decode_date(bytes);
    if (field.type == FieldType::logical)
        return decode_logical(bytes.front());
    const auto number = Decimal::parse(bytes);
    return number ? std::optional<Value>(*number) : std::nullopt;
}

std::optional<std::string> encode_value(const FieldSpec& field, const Value& value) {
    if (const auto* number = std::get_if<Decimal>(&value))
        return encode_number(field, *number);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "T" : "F";
    if (std::holds_alternative<Day>(value))
        return date_digits(value);
    // A `Blank` holds no string, so it becomes spaces over the whole width, which `decode_value`
    // reads back as blank.
    const auto* text = std::get_if<std::string>(&value);
    std::string bytes = text ? std::string(trim_right(*text)) : std::string();
    // Measured after trimming, so trailing spaces alone never make a text too long.
    if (std::ssize(bytes) > field.width)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(field.width), ' ');
    return bytes;
}

} // namespace ksw::tables
