// Entering and leaving the main screen's edit mode.
#include "shell/edit_mode.h"

#include "data/schema/auto.h"
#include "platform/forms/messages.h"

namespace ksw {
namespace {

constexpr int edit_mode_retries = 5;

/// Whoever held the client until now may have changed any of its rows.
void reread_client_rows(SharedTables& shared) {
    const auto batch = shared.database().lock_for_reading();
    for (tables::Cursor* rows : {&shared.auto2, &shared.defends, &shared.clidocs, &shared.comments,
                                 &shared.pass, &shared.docs_4_pass}) {
        if (rows->has_row())
            rows->refresh();
    }
    // What is typed into a row that has been cut loose would be saved, and never seen again.
    for (tables::Cursor* rows : {&shared.defends, &shared.clidocs, &shared.pass}) {
        if ((*rows)[auto_::client_id] != shared[auto_::client_id])
            rows->go_past_last();
    }
}

} // namespace

tables::Outcome lock_current_client(App& app, int retries) {
    tables::Outcome locked = app.tables.auto_.lock_row(retries);
    if (locked)
        reread_client_rows(app.tables);
    return locked;
}

bool take_client_lock(App& app) {
    if (!app.tables.auto_.has_row())
        return false;
    const tables::Outcome locked = lock_current_client(app, edit_mode_retries);
    if (locked.refusal == tables::Refusal::locked) {
        forms::tell(app.ui,
                    "Selected Record is  Currently Being Modified By Another User!\n"
                    "To Maintain Data Integrity Please Try Your Modifications Later.\n\n"
                    "You can return (later) to current record by using {BOOKMARK} feature. Upper Left "
                    "Corner of Screen.");
        return false;
    }
    if (!locked) {
        forms::tell(app.ui, "Another user has deleted or archived this client, who can no longer be changed.",
                    forms::Icon::stop, "Status");
        return false;
    }
    return true;
}

bool turn_off_controls_mainscr(App& app) {
    if (app.state.edit_mode)
        return true;
    if (!take_client_lock(app))
        return false;
    app.state.edit_mode = true;
    return true;
}

void turn_on_controls_mainscr(App& app) {
    if (std::exchange(app.state.edit_mode, false))
        app.tables.auto_.unlock();
    app.state.kept_for_figures = 0;
}

} // namespace ksw
