// The main screen's edit mode: changes to the current client wait for Save under a lock on the `auto` row.
// The screen's controls follow `state.edit_mode`.
#pragma once

#include "shell/app.h"

namespace ksw {

/// Takes the lock silently, and reads the client's rows again.
tables::Outcome lock_current_client(App& app, int retries);

/// As the first change takes it, with the same telling when that is refused. True when this desk holds the
/// client now.
[[nodiscard]] bool take_client_lock(App& app);

/// Call before changing any of the client's rows. Returns whether edit mode is on now; if not, the user has
/// been told why, and the change must not be made.
[[nodiscard]] bool turn_off_controls_mainscr(App& app);
/// Call once the changes are committed or reverted. Releases the client's lock.
void turn_on_controls_mainscr(App& app);

} // namespace ksw
