// Changing the table that the cursor is in. Each change is one step of undo.
#pragma once

#include "platform/reportwriter/designer/sheet.h"

#include <QTextTable>

namespace ksw::reportwriter {

class TableEditing {
public:
    /// The cursor must be in a table.
    TableEditing(Sheet& sheet, const QTextCursor& cursor);

    void add_row();
    void add_column();
    void remove_row();
    void remove_column();
    /// The cell takes in the one to its right, or gives back all that it took in.
    void join_cells();
    void split_cell();

    Column column() const { return columns_of(table_.format()).at(static_cast<std::size_t>(cell_.column())); }
    void set_column(Column column);
    CellStyle style() const { return cell_style_of(cell_.format()); }
    /// Of the selected cells, or else of the cursor's whole row.
    void change_style(const std::function<void(CellStyle&)>& change);

private:
    void change_columns(const std::function<void(std::vector<Column>&)>& change);

    Sheet& sheet_;
    QTextCursor cursor_;
    QTextTable& table_;
    QTextTableCell cell_;
};

} // namespace ksw::reportwriter
