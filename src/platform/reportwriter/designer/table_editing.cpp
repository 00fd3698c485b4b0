// Rows, columns and cells in the designer.
#include "platform/reportwriter/designer/table_editing.h"

namespace ksw::reportwriter {

// Works on the one table and cell under the cursor, both fixed at construction, so the cursor must
// be in a table and an object serves a single change. Column changes go through change_columns,
// which keeps the list of columns and the real table in step. Style changes read each cell's
// format as a CellStyle, alter that and write it back.
TableEditing::TableEditing(Sheet& sheet, const QTextCursor& cursor)
    : sheet_(sheet), cursor_(cursor), table_(*cursor.currentTable()), cell_(table_.cellAt(cursor)) {}

void TableEditing::add_row() {
    const int row = cell_.row() + 1;
    cursor_.beginEditBlock();
    table_.insertRows(row, 1);
    for (int column = 0; column < table_.columns(); ++column) {
        const QTextTableCell above = table_.cellAt(row - 1, column);
        QTextTableCell added = table_.cellAt(row, column);
        // Only the frame comes from the cell above. The rest, such as is_head, starts at its
        // default, so a row added below a repeated heading does not become one.
        added.setFormat(cell_format({cell_style_of(above.format()).frame}));
        added.firstCursorPosition().setBlockFormat(above.firstCursorPosition().blockFormat());
        // The new cell has no text yet, so its letters are kept on its empty block.
        added.firstCursorPosition().mergeBlockCharFormat(char_format(letters_of(above.format())));
    }
    cursor_.endEditBlock();
}

void TableEditing::change_columns(const std::function<void(std::vector<Column>&)>& change) {
    std::vector<Column> columns = columns_of(table_.format());
    cursor_.beginEditBlock();
    change(columns);
    // Removing the last column takes the whole table out of the document, so table_ must not be
    // touched then.
    if (!columns.empty())
        table_.setFormat(table_format(columns, sheet_.page(), table_.format()));
    cursor_.endEditBlock();
}

void TableEditing::add_column() {
    // Counts past a joined cell: from column 1 with a span of 2, the new column goes in at 3.
    const int place = cell_.column() + cell_.columnSpan();
    change_columns([&](std::vector<Column>& columns) {
        columns.insert(columns.begin() + place, Column{});
        table_.insertColumns(place, 1);
    });
}

void TableEditing::remove_row() {
    table_.removeRows(cell_.row(), 1);
}

void TableEditing::remove_column() {
    const int place = cell_.column();
    change_columns([&](std::vector<Column>& columns) {
        columns.erase(columns.begin() + place);
        table_.removeColumns(place, 1);
    });
}

void TableEditing::join_cells() {
    // Past the last column cellAt gives an invalid cell, and nothing is joined.
    const QTextTableCell next = table_.cellAt(cell_.row(), cell_.column() + cell_.columnSpan());
    if (next.isValid())
        table_.mergeCells(cell_.row(), cell_.column(), 1, cell_.columnSpan() + next.columnSpan());
}

void TableEditing::split_cell() {
    table_.splitCell(cell_.row(), cell_.column(), 1, 1);
}

void TableEditing::set_column(Column column) {
    change_columns(
        [&](std::vector<Column>& columns) { columns.at(static_cast<std::size_t>(cell_.column())) = column; });
}

void TableEditing::change_style(const std::function<void(CellStyle&)>& change) {
    // The cursor's whole row, unless several cells are selected.
    int first_row = cell_.row();
    int rows = 1;
    int first_column = 0;
    int columns = table_.columns();
    if (cursor_.hasComplexSelection())
        cursor_.selectedTableCells(&first_row, &rows, &first_column, &columns);
    cursor_.beginEditBlock();
    for (int row = first_row; row < first_row + rows; ++row)
        for (int column = first_column; column < first_column + columns; ++column) {
            // A joined cell comes up once for each column it covers, so a change must give the
            // same result when repeated.
            QTextTableCell cell = table_.cellAt(row, column);
            CellStyle style = cell_style_of(cell.format());
            change(style);
            cell.setFormat(cell_format(style, cell.format().toTableCellFormat()));
        }
    cursor_.endEditBlock();
}

} // namespace ksw::reportwriter
