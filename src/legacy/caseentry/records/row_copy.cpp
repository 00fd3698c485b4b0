// What was loaded is kept beside the copy, to tell this user's changes from everybody else's.
#include "legacy/caseentry/records/row_copy.h"

namespace ksw {

void RowCopy::load(const tables::Cursor& cursor) {
    row_ = loaded_ = Record::copy_of(cursor);
    record_ = cursor.record_number();
}

tables::Outcome RowCopy::put_changes(tables::Cursor& cursor) const {
    if (!cursor.has_row())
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
