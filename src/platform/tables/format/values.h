// Values as a field holds them, in memory and in the bytes of a row.
#pragma once

#include "platform/tables/row.h"

namespace ksw::tables {

Value blank_value(const FieldSpec& field);
/// The value as it will read back: text cut and trimmed, a number rounded. Throws for the wrong type.
Value settled(const FieldSpec& field, const Value& value);
inline std::string_view trim_right(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}
/// YYYYMMDD, or eight blanks for no date.
std::string date_digits(const Value& value);

/// For every type but memo. Nothing when the bytes are no value of that type.
std::optional<Value> decode_value(const FieldSpec& field, std::string_view bytes);
/// For every type but memo: the field's bytes for a settled value. Nothing when a number is too wide.
std::optional<std::string> encode_value(const FieldSpec& field, const Value& value);

} // namespace ksw::tables
