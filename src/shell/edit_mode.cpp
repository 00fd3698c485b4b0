// Entering and leaving the main screen's edit mode.
#include "shell/edit_mode.h"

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
}

} // namespace

bool turn_off_controls_mainscr(App& app) {
    if (app.state.edit_mode)
        return true;
    if (!app.tables.auto_.has_row())
        return false;
    const tables::Outcome locked = app.tables.auto_.lock_row(edit_mode_retries);
    if (locked.refusal == tables::Refusal::locked) {
        forms::tell(app.ui,
                    "Selected Record is  Currently Being Modified By Another User!\n"
                    "To Maintain Data Integrity Please Try Your Modifications Later.\n\n"
                    "You can return (later) to current record by using {BOOKMARK} feature. Upper Left "
                    "Corner of Screen.");
        return false;
    }
    if (!forms::done(app.ui, locked))
        return false;
    reread_client_rows(app.tables);
    app.state.edit_mode = true;
    return true;
}

void turn_on_controls_mainscr(App& app) {
    if (std::exchange(app.state.edit_mode, false))
        app.tables.auto_.unlock();
}

} // namespace ksw
