// The buttons that begin and end edit mode.
#pragma once

#include "mainscreen/main_frame.h"

namespace ksw {

void add_new_client(MainFrame& frame);
/// After a refusal of any kind but the sample record's, edit mode stays on with the typing intact. True when
/// the client has been stored and edit mode is over.
[[nodiscard]] bool save(MainFrame& frame);
void cancel(MainFrame& frame);

/// Whether Save or Cancel would take along what a money step has left pending in the client's rows.
bool has_unsaved_figures(const MainFrame& frame);
/// What Save and Cancel both do once nothing is pending.
void leave_edit_mode(MainFrame& frame);

} // namespace ksw
