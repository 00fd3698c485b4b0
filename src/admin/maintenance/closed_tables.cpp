// Work that needs the tables to itself.
#include "admin/maintenance/closed_tables.h"

#include "shell/dialogs.h"
#include "shell/screens.h"
#include "shell/session.h"
#include "shell/unsaved_figures.h"

namespace ksw {

bool may_close_tables(App& app) {
    // A modeless screen has a table open, and perhaps typing in it.
    const bool busy = app.state.edit_mode || app.ui.windows_in_reach().size() > 1;
    if (busy)
        tell_status(app, "Please complete your edits and close the program's other windows first.");
    return !busy && may_lose_unsaved_figures(app);
}

void end_run_after(App& app, const forms::Action& work, const forms::Action& farewell) {
    app.ui.run([&] {
        go_off_line(app);
        stop_mainscr_timers(app);
        app.tables.close();
        work();
    });
    app.ui.run(farewell);
    app.ui.end_run();
}

} // namespace ksw
