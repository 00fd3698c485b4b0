// A value changes type as its stored text would: 12.50, 20240229 or T.
#include "platform/tables/jobs/conversion.h"

#include "platform/tables/format/names.h"
#include "platform/tables/format/values.h"

namespace ksw::tables {
namespace {

std::string as_text(const FieldSpec& field, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<Decimal>(&value))
        return number->to_string(field.decimals);
    return std::string(trim_right(encode_value(field, value).value()));
}

Value from_text(const FieldSpec& field, const std::string& text) {
    if (field.type == FieldType::text || field.type == FieldType::memo)
        return text;
    const std::string_view bytes = trim_right(text);
    const bool suits = bytes.empty() || field.type == FieldType::number || std::ssize(bytes) == field.width;
    if (const auto value = suits ? decode_value(field, bytes) : std::nullopt)
        return *value;
    throw Error("The field " + in_quotes(field.name) + " cannot take the value " + in_quotes(bytes) + ".");
}

} // namespace

Conversion::Conversion(const Structure& from, const Structure& to, bool keep_text)
    : from_(from), to_(to), keep_text_(keep_text) {
    for (const FieldSpec& field : to.fields())
        sources_.push_back(from.find(field.name));
}

Value Conversion::value(const RowView& row, std::size_t field) const {
    const FieldSpec& target = to_.fields()[field];
    if (!sources_[field])
        return blank_value(target);
    const FieldSpec& source = from_.fields()[*sources_[field]];
    const Value value = row.value_at(*sources_[field]);
    const Value converted = source.type == target.type ? value : from_text(target, as_text(source, value));
    // Text that no longer fits would be lost unseen. In a deleted row it is lost anyway at the next pack.
    if (const auto* text = std::get_if<std::string>(&converted);
        text && keep_text_ && target.type == FieldType::text && row.is_live() &&
        std::ssize(trim_right(*text)) > target.width)
        throw Error("The text of " + in_quotes(target.name) + " in row " + std::to_string(row.record()) +
                    " is longer than " + std::to_string(target.width) + " characters.");
    // Here cutting is what the caller asked for, or a deleted row's loss.
    if (const auto* text = std::get_if<std::string>(&converted);
        text && target.type == FieldType::text && std::ssize(*text) > target.width)
        return settled(target, text->substr(0, static_cast<std::size_t>(target.width)));
    return settled(target, converted);
}

} // namespace ksw::tables
