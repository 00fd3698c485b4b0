// The commands that may leave the current client, and so refuse during edit mode.
#include "data/client.h"
#include "data/marker_files.h"
#include "data/schema/auto.h"
#include "mainscreen/commands/client_changes.h"
#include "mainscreen/commands/commands.h"
#include "platform/fields/code_page.h"
#include "platform/forms/progress.h"
#include "shell/dialogs.h"
#include "shell/gates.h"
#include "shell/screens.h"

namespace ksw {

using namespace forms;

namespace {

/// Wider than `is_sample_client` on purpose: names that only begin like the sample's are spared too.
bool is_protected_from_deletion(const Row& client) {
    // The parts are joined without a space, so "Ann", a blank middle name and "Lee" are compared
    // as "ANNLEE". `sample_client_names` has to be in the same form, in capitals.
    const QString names = client[auto_::clifname].trimmed() + client[auto_::climname].trimmed() +
                          client[auto_::clilname].trimmed();
    return upper(names).startsWith(sample_client_names);
}

bool confirm_deletion(App& app) {
    return ask_twice(app, "Are You Sure You Want To DELETE Displayed Client From Your Records?",
                     "Delete A Client");
}

template <class... Words>
tables::Filter with_status(Words... words) {
    // Copies the words into the filter, which is used after this call has returned. The words are
    // string literals, so the copied pointers stay good.
    return [=](const Row& client) { return status_begins_with(client, {words...}); };
}

tables::Filter filter_of(CaseGroup group) {
    // `all` leaves the switch for the empty filter, which `show_cases` sets to bring all clients
    // back.
    switch (group) {
    case CaseGroup::open:
        return in_open_group;
    case CaseGroup::sub_out:
        return with_status(u"Sub Out");
    case CaseGroup::litigate:
        return with_status(u"Litigate");
    case CaseGroup::settled:
        return with_status(u"Settled");
    case CaseGroup::rejected:
        return with_status(u"Dropped", u"Rejected");
    case CaseGroup::demand:
        return with_status(u"Demand");
    case CaseGroup::negotiate:
        // Cut short to match "Negotiate" as well as "Negotiating" or "Negotiation".
        return with_status(u"Negotiat");
    case CaseGroup::all:
        break;
    }
    return {};
}

/// Tells the user how many clients the group has. False for none.
bool announce_group(App& app, CaseGroup group) {
    // In stored order, which is the fast way through every row.
    tables::Cursor clients = app.tables.open(auto_::table);
    // Set on a cursor of its own, so counting neither moves the current client nor changes the
    // list in view.
    clients.set_filter(filter_of(group));
    const qint64 count = clients.count();
    tell_status(app, count > 0
                         ? QString("You currently have %1 records that meet desired criteria!  ").arg(count)
                         : "You do not have ANY records that meet desired criteria. Process aborted!\n\n"
                           "All records will be displayed.");
    return count > 0;
}

} // namespace

// What rules out the client itself, none shown or the sample record, is settled before the gate
// and the confirmation, so the user is not asked about a deletion that cannot happen.
void delete_a_client(App& app) {
    if (!may_leave_client(app))
        return;
    if (!app.tables.auto_.has_row())
        return tell_status(app, "There is no client to delete.");
    if (is_protected_from_deletion(app.tables.auto_))
        return tell_status(app,
                           "For your own convenience and assistance, you may not Delete our Sample Record.",
                           Icon::none);
    if (!delete_gate(app) || !confirm_deletion(app))
        return;

    const tables::Outcome deleted = delete_current_client(app.tables);
    // This refusal has its own message because trying again later can help. The remaining outcomes
    // go to `done`.
    if (deleted.refusal == tables::Refusal::locked)
        return tell_status(
            app,
            "Another user is working on this client.\n\nThe client has NOT been deleted. Please try "
            "again later.",
            Icon::stop);
    if (!done(app.ui, deleted))
        return;
    tell(app.ui, "Client Has Been Deleted From Records!");
    // The current row is the one just deleted, so the shared table needs a new one before the main
    // screen is drawn again.
    app.tables.auto_.first();
    refresh_client_mainscr(app);
}

void show_cases(App& app, CaseGroup group) {
    if (!may_leave_client(app))
        return;
    // An empty group turns into `all`, as the message has announced, so the screen is not left
    // without clients. `all` itself is not counted.
    if (group != CaseGroup::all && !announce_group(app, group))
        group = CaseGroup::all;
    // Stored after that fallback, so the mark names the group really shown.
    app.state.marked_case_group = group;
    app.tables.auto_.set_filter(filter_of(group));
    // The current client may not belong to the new group, so the first one in view takes its place
    // before the refresh.
    app.tables.auto_.first();
    refresh_client_mainscr(app);
    // There may be no main screen object, and the group is set all the same.
    if (app.main_screen)
        app.main_screen->show_case_summary();
}

void mass_update_comments(App& app) {
    if (!may_leave_client(app))
        return;
    // The marker allows one run. Each run puts another heading on the notebooks, so a repeat needs
    // the marker to be set anew.
    if (!has_marker(app.folder, marker::massnote))
        return tell(app.ui, "Required File Does Not Exist");
    // Called on the spot, so that the progress window is gone before an outcome is reported. The
    // parameter `done` hides the function of that name inside the inner lambda only.
    const tables::Outcome updated = [&app] {
        Progress progress(app.ui, "Updating the clients' notes...");
        const qint64 total = app.tables.auto_.stored_rows();
        return head_all_notebooks(app.tables, [&](qint64 done) { progress.step(done, total); });
    }();
    if (!done(app.ui, updated))
        return;
    // The notebooks were changed through other cursors, so the shared child tables are brought
    // back in step before the screen is redrawn.
    app.tables.auto_.sync_children();
    // Cleared only after an accepted commit. A refused update leaves the marker in place, and the
    // command can be tried again.
    set_marker(app.folder, marker::massnote, false);
    tell(app.ui, "Process Completed");
    refresh_client_mainscr(app);
}

} // namespace ksw
