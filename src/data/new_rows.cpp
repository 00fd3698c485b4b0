// Collecting new rows by table.
#include "data/new_rows.h"

#include "data/schema/catalog.h"

#include <QStringList>

namespace ksw {

// Builds rows in memory and groups them by table name; add makes a row from the structure of its
// table and fills it through set_fields.
void set_fields(Row& row, std::initializer_list<FieldValue> values) {
    for (const FieldValue& given : values)
        row.set_value(given.field->stored_name(), given.value);
}

void set_fields(Row& row, const Family<Text, 18>& family, const QStringList& texts) {
    // The family counts from 1, the list from 0.
    for (int number = 1; number <= texts.size(); ++number)
        row.set(family[number], texts[number - 1]);
}

Record& NewRows::add(std::initializer_list<FieldValue> values) {
    // The first value picks the table, so the list must not be empty.
    const schema::Table& table = schema::table(values.begin()->field->table);
    Record& row = rows_[table.name].emplace_back(table.structure);
    set_fields(row, values);
    return row;
}

} // namespace ksw
