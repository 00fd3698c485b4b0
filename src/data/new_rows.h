// Rows put together in memory, for tables that are about to be written.
#pragma once

#include "platform/fields/field.h"

#include <deque>
#include <map>

namespace ksw {

/// A value for a field, checked against the field's type: `{auto_::clilname, "Sample"}`.
struct FieldValue {
    template <class F>
    FieldValue(const F& of, const typename F::Type& given) : field(&of), value(F::encode(given)) {}

    const Field* field;
    tables::Value value;
};

void set_fields(Row& row, std::initializer_list<FieldValue> values);
/// Fills the members of the family in order.
void set_fields(Row& row, const Family<Text, 18>& family, const QStringList& texts);

class NewRows {
public:
    /// A new row in the table of the first field. The reference stays valid.
    Record& add(std::initializer_list<FieldValue> values);
    const std::deque<Record>& of(std::string_view table) { return rows_[table]; }

private:
    std::map<std::string_view, std::deque<Record>> rows_;
};

} // namespace ksw
