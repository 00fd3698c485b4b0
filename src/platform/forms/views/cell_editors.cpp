// Editing a grid in place.
#include "platform/forms/views/cell_editors.h"

#include "platform/forms/boxes.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/messages.h"

#include <QLineEdit>
#include <QTableWidget>

namespace ksw::forms {
namespace {

// Lays one form box over each edited cell that is not a check box. The boxes are built once, in
// the constructor, and bound to the grid's cursor, so a move to another line needs no new ones:
// place() shifts them over the current line, and edit() enters one. Check box cells have no box;
// edit() flips their flag through the cursor.
void tint(QLineEdit& box) {
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0xD3, 0xE4, 0xF8));
    box.setPalette(palette);
}

} // namespace

// The options are kept by reference, so they must outlive this object.
CellEditors::CellEditors(Form& form, QTableWidget& table, const GridOptions& options)
    : form_(form), table_(table), options_(options) {
    for (int index = 0; index < std::ssize(options.columns); ++index) {
        const GridColumn& column = options.columns[index];
        if (!column.edited || column.check_box)
            continue;
        const EditPolicy policy = column.store ? EditPolicy{.after_edit = column.store} : at_once(form.ui());
        Box editor =
            box_for(*column.edited).mask(column.mask).on_change(options.on_edit).called(column.caption);
        QWidget* box =
            form.build_in({rows_of(*options.cursor), policy}, column.secret ? editor.secret() : editor);
        // visualRect() answers in the viewport's coordinates, so the boxes must be children of the
        // viewport for place() to put them right.
        box->setParent(table.viewport());
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            // The boxes cover the highlight of their line, so they carry a lighter one themselves.
            line->setFrame(false);
            form.on_refresh(*line, [line] { tint(*line); });
        }
        for (QObject* child : box->children()) {
            if (auto* control = dynamic_cast<Control*>(child))
                boxes_[index] = control;
        }
    }
}

// Without a current line currentRow() is -1, and the boxes are hidden.
void CellEditors::place() {
    const int line = table_.currentRow();
    for (const auto& [column, box] : boxes_) {
        box->widget().setGeometry(table_.visualRect(table_.model()->index(line, column)));
        box->widget().setVisible(line >= 0);
    }
}

void CellEditors::edit(int column) {
    if (column < 0 || !options_.columns[column].edited || !options_.cursor->has_row())
        return;
    if (const auto box = boxes_.find(column); box != boxes_.end()) {
        auto* line = qobject_cast<QLineEdit*>(&box->second->widget());
        // The text is selected only if the form let the user in, so that typing replaces the old
        // value.
        if (form_.enter(*box->second, Qt::TabFocusReason) && line)
            line->selectAll();
        return;
    }
    // An edited column without a box is a check box: read the flag and write its opposite.
    form_.ui().run([&] {
        const std::string_view flag = options_.columns[column].edited->stored_name();
        const bool ticked = Flag::decode(options_.cursor->value(flag));
        tell_if_refused(form_.ui(), options_.cursor->write_value(flag, !ticked));
    });
}

void CellEditors::edit_first() {
    for (int column = 0; column < std::ssize(options_.columns); ++column) {
        if (options_.columns[column].edited)
            return edit(column);
    }
}

bool CellEditors::finish() {
    // Outside the cells there is nothing to store, and a current control elsewhere on the form is
    // left alone.
    return current_column() < 0 || form_.leave_current();
}

int CellEditors::current_column() const {
    for (const auto& [column, box] : boxes_) {
        if (form_.is_current(*box))
            return column;
    }
    return -1;
}

} // namespace ksw::forms
