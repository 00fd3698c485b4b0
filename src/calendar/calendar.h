// The screens of Things To Do. Each is modal, and leaves the shared cursors where they stand.
#pragma once

namespace ksw {

struct App;

/// The tasks of the current client.
void v_notes_main_form(App& app);
/// Every task of the office; one that is added here belongs to no client.
void v_all_notes_main_form(App& app);

} // namespace ksw
