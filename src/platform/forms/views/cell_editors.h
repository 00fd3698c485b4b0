// Editing a grid in place: ordinary boxes lie over the edited cells of its current line.
#pragma once

#include "platform/forms/grid.h"

#include <map>

class QTableWidget;

namespace ksw::forms {

class Control;

class CellEditors {
public:
    CellEditors(Form& form, QTableWidget& table, const GridOptions& options);

    /// Moves the boxes to the highlighted line.
    void place();
    /// Enters that cell of the current line, or changes its check box. Other columns are left alone.
    void edit(int column);
    void edit_first();
    /// Stores the cell that the user is in. False when that was refused.
    bool finish();
    /// -1 when the user is in no cell.
    int current_column() const;
    /// Whether a cell holds typing that has not been stored yet.
    bool is_typing() const { return current_column() >= 0 && options_.cursor->has_changes(); }

private:
    Form& form_;
    QTableWidget& table_;
    const GridOptions& options_;
    std::map<int, Control*> boxes_; ///< By column.
};

} // namespace ksw::forms
