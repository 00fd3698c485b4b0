// Conversions between the engine's values and Qt's.
#include "platform/fields/field.h"

#include "platform/fields/code_page.h"

namespace ksw {

// Converts between the engine's variant values and Qt's types, with a decode and an encode for
// each kind of field. A decode that meets another type, blank included, yields an empty text, a
// null date, zero or false. `is_blank` therefore looks at the raw value instead.
QString Field::qualified_name() const {
    return from_code_page(table) + '.' + from_code_page(name.view());
}

tables::FieldSpec Field::spec() const {
    return {std::string(stored_name()), type, width, decimals};
}

QString Text::decode(const tables::Value& value) {
    const auto* bytes = std::get_if<std::string>(&value);
    return bytes ? from_code_page(*bytes) : QString();
}

tables::Value Text::encode(const QString& text) {
    return to_code_page(text);
}

QDate Date::decode(const tables::Value& value) {
    const auto* day = std::get_if<tables::Day>(&value);
    if (!day)
        return {};
    // `std::chrono` months and days convert to `unsigned` only explicitly, hence the double casts.
    return {static_cast<int>(day->year()), static_cast<int>(static_cast<unsigned>(day->month())),
            static_cast<int>(static_cast<unsigned>(day->day()))};
}

tables::Value Date::encode(QDate date) {
    if (!date.isValid())
        return tables::Blank{};
    return std::chrono::year(date.year()) / date.month() / date.day();
}

Decimal Amount::decode(const tables::Value& value) {
    const auto* amount = std::get_if<Decimal>(&value);
    return amount ? *amount : Decimal();
}

bool Flag::decode(const tables::Value& value) {
    const auto* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

bool is_blank(const Row& row, const Field& field) {
    const tables::Value value = row.value(field.stored_name());
    // Text of no characters or of blanks alone counts as blank. A stored zero or false does not,
    // since it holds a value.
    if (const auto* bytes = std::get_if<std::string>(&value))
        return bytes->find_first_not_of(' ') == std::string::npos;
    return std::holds_alternative<tables::Blank>(value);
}

std::vector<std::string> names_of(const std::vector<Field>& fields) {
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const Field& field : fields)
        names.emplace_back(field.stored_name());
    return names;
}

// The name is copied into the field, and one longer than 15 characters throws `std::out_of_range`;
// the table name is only viewed.
Field field_from(std::string_view table, const tables::FieldSpec& spec) {
    return {table, std::string_view(spec.name), spec.type, spec.width, spec.decimals};
}

} // namespace ksw
