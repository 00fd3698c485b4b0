// What an expression works with: text, an exact number, a date or a yes/no.
#pragma once

#include "platform/fields/field.h"

namespace ksw::reportwriter {

using Value = std::variant<QString, Decimal, QDate, bool>;

/// The alternatives of `Value` in their order, and `any` for what is known only when the report runs.
enum class Kind { text, number, date, flag, any };

inline Kind kind_of(const Value& value) {
    return static_cast<Kind>(value.index());
}
Kind kind_of(FieldType type);
/// "a number", "a date", for messages.
QString describe(Kind kind);

/// A field's value; what was never filled in is empty text, zero, the empty date or false.
Value read_field(const Row& row, const tables::FieldSpec& field);
/// As it is printed: "03/01/2010", "12.5", "Yes".
QString to_text(const Value& value);
/// Blank text, zero, the empty date or false. Whatever is not empty counts as true in a condition.
bool is_empty(const Value& value);

} // namespace ksw::reportwriter
