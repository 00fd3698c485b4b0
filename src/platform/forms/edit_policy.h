// Where a form's fields come from, and what a change to one of them means.
#pragma once

#include "platform/fields/field.h"
#include "platform/forms/handlers.h"

namespace ksw::forms {

class Ui;

/// The row that holds a field at this moment, or null when there is none.
using RowSource = std::function<Row*(const Field&)>;
/// Every field is in this one row.
RowSource rows_of(Row& row);

/// Applies to the boxes bound to fields; a box bound to a variable is on its own.
///
/// A box writes into its row at each change, so a screen with its own Save needs no policy at all: it asks
/// its cursor whether it `has_changes`.
struct EditPolicy {
    /// While it is false the boxes show their values but cannot be entered.
    Condition editable;
    /// Asked before each change is written. A veto undoes the change.
    Check before_change;
    /// Called when a changed box is left, or a pick is made. False keeps the focus and the typing.
    std::function<bool(Row&, const Field&)> after_edit;
    /// A text box that has been typed full passes the focus on.
    bool advance_when_full = false;
    /// Gets the field's qualified name; replaces the context menu of one-line boxes.
    std::function<void(const QString&)> on_right_click;
    /// Called when a read-only line takes the focus.
    Action on_read_only;
};

/// Each field is stored as soon as its box is left. The rows must be cursors.
EditPolicy at_once(Ui& ui);

/// What the boxes of a form, or of one part of it, work on.
struct Scope {
    RowSource rows;
    EditPolicy policy;
};

} // namespace ksw::forms
