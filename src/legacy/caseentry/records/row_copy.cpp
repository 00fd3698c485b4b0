// What was loaded is kept beside the copy, to tell this user's changes from everybody else's.
#include "legacy/caseentry/records/row_copy.h"

#include "data/schema/auto.h"

namespace ksw {

void RowCopy::load(const tables::Cursor& cursor) {
    row_ = loaded_ = Record::copy_of(cursor);
    record_ = cursor.record_number();
}

tables::Outcome RowCopy::put_changes(tables::Cursor& cursor) const {
    // The current screens delete a row by cutting it loose from its client.
    if (!cursor.has_row() || (is_blank(cursor, auto_::client_id) && !is_blank(loaded_, auto_::client_id)))
        return {tables::Refusal::changed_by_another, cursor.table_name()};
    for (const tables::FieldSpec& field : row_.structure().fields()) {
        const tables::Value typed = row_.value(field.name);
        const tables::Value loaded = loaded_.value(field.name);
        if (typed == loaded)
            continue;
        if (const tables::Value stored = cursor.value(field.name); stored != loaded && stored != typed)
            return {tables::Refusal::changed_by_another, cursor.table_name(), field.name};
        cursor.set_value(field.name, typed);
    }
    return {};
}

} // namespace ksw
