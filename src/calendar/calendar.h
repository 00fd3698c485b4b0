// The screens of Things To Do. Each is modal, and leaves the shared cursors where they stand.
#pragma once

#include <QString>

#include <optional>

namespace ksw {

struct App;

/// The tasks of the current client.
void v_notes_main_form(App& app);
/// Every task of the office; one that is added here belongs to no client.
void v_all_notes_main_form(App& app);
/// The reminder at start-up.
void v_chk_notes(App& app);
/// The statute day counts and the tickler rules. The caller asks for the master password.
void v_tickler_wizard_form(App& app);

/// Reports on the tasks of one client, or without a key on all of them.
void v_thingstodocriteria(App& app, const std::optional<QString>& client_id = {});
void v_statutecriteria(App& app);
void v_chk4dupestats(App& app);
void v_del_orphan_notes(App& app);

// Earlier forms, which only `kestrowe --run` opens.

void notes_main_form(App& app);
void thingstodocriteria(App& app);

} // namespace ksw
