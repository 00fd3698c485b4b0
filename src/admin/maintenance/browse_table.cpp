// The browse window over any table.
#include "admin/maintenance/table_tool.h"
#include "admin/password_boxes.h"
#include "data/schema/catalog.h"

namespace ksw {

using namespace forms;

namespace {

// Builds a browse window from the table's own structure, so it needs no knowledge of the fields
// beforehand. A grid picks the row, and beside it stands an editor for every field of that row;
// the grid itself shows just the record number and the first few fields.
constexpr std::size_t listed_fields = 6;

Item editor_of(const Field& field) {
    // Fields that are not secret get the ordinary box for their type.
    if (!schema::is_secret(field))
        return box_for(field);
    // A password can be typed over; its hash follows by itself.
    return field.width == 4 ? Item(password_box(Text(field.table, field.name, field.width)))
                            : label("(hidden)").color(colors::muted);
}

} // namespace

void browse_table(App& app, tables::Cursor& table) {
    // The record number belongs to the cursor and not to Row, hence the cast. It throws for a row
    // that is not a cursor.
    std::vector<GridColumn> columns{column("Record", 6, [](const Row& row) {
        return QString::number(dynamic_cast<const tables::Cursor&>(row).record_number());
    })};
    std::vector<Items> editors;
    for (const tables::FieldSpec& spec : table.structure().fields()) {
        const Field field = field_from(table.table_name(), spec);
        const QString name = QString::fromStdString(spec.name);
        editors.push_back({name, editor_of(field)});
        // The Record column is counted too: columns are added while the size is 1 to 6, which ends
        // at seven, Record and six fields. A field of width 3 is shown 8 wide, one of width 40 is
        // cut to 16.
        if (columns.size() <= listed_fields)
            columns.push_back(column(name, std::clamp(field.width, 8, 16),
                                     [field](const Row& row) { return masked_text(row, field); }));
    }
    Screen screen(app.ui, {"browse", QString::fromStdString(table.table_name()), {900, 520}},
                  {rows_of(table), at_once_with_passwords(app)});
    screen.run(
        Column{Columns{Grid(table, columns).stretch(3), scrolling(Fields(editors)).stretch(2)}.stretch(),
               Line{note("Each change is stored as soon as its box is left.").stretch(),
                    button("Close", screen.closer())}});
}

} // namespace ksw
