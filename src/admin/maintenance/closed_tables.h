// Work that needs the tables to itself, after which the run cannot go on.
#pragma once

#include "shell/app.h"

namespace ksw {

/// Whether the tables can be closed without losing anything that the user has typed. Says so if not.
[[nodiscard]] bool may_close_tables(App& app);
/// Takes the user off line, stops the main screen's timers and closes the shared tables; does the work;
/// reports it if that fails; runs `farewell`; and ends the run.
[[noreturn]] void end_run_after(App& app, const forms::Action& work, const forms::Action& farewell);

} // namespace ksw
