// The ways to another client, and what follows them all.
#include "mainscreen/parts/arrival.h"

#include "data/client.h"
#include "mainscreen/find/find_form.h"
#include "mainscreen/find/search.h"
#include "mainscreen/records/client_rows.h"
#include "platform/fields/display.h"
#include "platform/forms/messages.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/unsaved_figures.h"
#include "shell/watched_dates.h"

namespace ksw {

using namespace forms;

namespace {

// Takes the screen from one client to another. Leaving drops untouched rows and releases locks;
// then the shared auto_ cursor is placed on a row, and show_client brings the run state, banner,
// indicators and page into line with it. A visit also tries for the row lock and adds more rows,
// which a plain arrival does not. frame.shown remembers the displayed client and data directory,
// so that a cursor moved by another screen is noticed.
constexpr int arrival_retries = 2;

void tell_end_reached(App& app, Step direction) {
    tell(app.ui, direction == Step::next ? "End Of File Encountered..." : "Beginning Of File Encountered...",
         Icon::information, "KESTROWE");
}

void show_data_source(MainFrame& frame) {
    const SharedTables& tables = frame.app.tables;
    // The test needs the old in_archive flag, so it must stay ahead of the assignment below. The
    // path is rebuilt only while it is empty or after a switch between active and closed data.
    if (frame.data_path.isEmpty() || frame.shown.in_archive != tables.using_closed_dir())
        frame.data_path = QDir::toNativeSeparators(tables.data_dir().path() + '/');
    frame.adding_barred = frame.shown.in_archive = tables.using_closed_dir();
}

/// What cannot be added now is added at the next arrival, or by Save.
void add_missing_rows(SharedTables& tables, bool visiting) {
    (void)add_missing_row(tables, tables.auto2);
    if (visiting) {
        (void)add_missing_row(tables, tables.defends);
        copy_older_claim_number(tables);
    }
}

// The directory counts as well as the id, so a switch between active and archive data is a change
// even when the id stays the same.
bool shows_current_client(const MainFrame& frame) {
    const SharedTables& tables = frame.app.tables;
    return frame.shown.client_id == tables[auto_::client_id] &&
           frame.shown.in_archive == tables.using_closed_dir();
}

/// The screen comes first, so that it shows the right client even when a row cannot be stored.
void show_client(MainFrame& frame, bool visiting) {
    App& app = frame.app;
    // Keeps the id of the client left for the reminder at the end. It is empty at the first
    // arrival, and then there is nobody to remind about.
    const QString left = std::exchange(frame.shown.client_id, app.tables[auto_::client_id]);
    app.state.is_work_comp_case = is_work_comp_case(app.tables.auto_);
    // A wish to archive belongs to one client. Save acts on this flag, so it must not travel on to
    // the next.
    app.state.shall_i_archive = false;
    // Save compares the watched dates with this snapshot, so it has to be taken afresh for each
    // client shown.
    app.state.snapshot = take_snapshot(app.tables);
    show_data_source(frame);
    show_banner(frame);
    frame.indicators.check_all();
    frame.page.arrived();
    add_missing_rows(app.tables, visiting);
    if (!left.isEmpty() && left != frame.shown.client_id)
        remind_of_unsaved_figures(app, left);
}

/// False when the move ran past an end, and stopped at the client there.
bool move(App& app, Step direction) {
    tables::Cursor& clients = app.tables.auto_;
    // Held until the return, so that the step and the fallback to an end row happen under one read
    // lock.
    const auto batch = app.database.lock_for_reading();
    const bool moved = direction == Step::next ? clients.next() : clients.previous();
    // After a failed next() the cursor is put on the last client, and after a failed previous() on
    // the first, so the caller still has a row to show.
    if (!moved)
        direction == Step::next ? clients.last() : clients.first();
    return moved;
}

/// After the locks of the client left have gone.
void lock_and_show(MainFrame& frame) {
    // A client that another user holds is shown all the same; it is the first change that is refused.
    (void)frame.app.tables.auto_.lock_row(arrival_retries);
    show_client(frame, true);
}

} // namespace

void show_banner(MainFrame& frame) {
    const tables::Cursor& client = frame.app.tables.auto_;
    frame.app.state.comboname_display = client.has_row() ? banner_line(client) : QString();
    frame.shown.is_sample = is_sample_client(client);
}

void leave_client(MainFrame& frame) {
    drop_added_rows(frame.app.tables);
    frame.app.database.unlock_all();
    frame.app.state.kept_for_figures = 0;
}

void arrive(MainFrame& frame) {
    App& app = frame.app;
    // Going on would release the lock on the client being edited and replace the snapshot that
    // Save needs.
    if (app.state.edit_mode) {
        show_banner(frame);
        frame.indicators.check_all();
        return;
    }
    leave_client(frame);
    if (!app.tables.auto_.has_row())
        app.tables.auto_.first();
    show_client(frame, false);
}

void visit(MainFrame& frame, RecordNumber client) {
    leave_client(frame);
    // A record that cannot be reached leads to the first client instead of leaving the screen
    // without a row.
    if (!frame.app.tables.auto_.go(client))
        frame.app.tables.auto_.first();
    lock_and_show(frame);
}

void step(MainFrame& frame, Step direction) {
    leave_client(frame);
    const bool moved = move(frame.app, direction);
    lock_and_show(frame);
    if (!moved) {
        // The client at the end is drawn before the message opens, so the user reads it over the
        // right record.
        frame.form.refresh();
        tell_end_reached(frame.app, direction);
    }
}

void go_to_sample_client(MainFrame& frame) {
    reset_idle_counter(frame.app);
    // The search runs on a copy. The shared cursor stays on the old client until visit has left
    // that client properly.
    tables::Cursor clients = frame.app.tables.auto_.clone();
    if (!clients.seek(sample_client_key())) {
        tell_end_reached(frame.app, Step::next);
        clients.last();
    }
    visit(frame, clients.record_number());
}

void find_client(MainFrame& frame) {
    // Each time the form returns true, the client is shown and the form opens again. False ends
    // the loop, and the last arrive covers wherever the cursor stands by then.
    while (v_find_form(frame.app)) {
        arrive(frame);
        frame.form.refresh();
    }
    arrive(frame);
}

void offer_driver(MainFrame& frame) {
    App& app = frame.app;
    if (app.state.edit_mode)
        return tell_status(
            app, "Please SAVE or CANCEL changes made to this record before trying to locate Driver!");
    tables::Cursor driver = app.tables.auto_.clone();
    // The copy goes to the driver found for the current row, so a No to the question below leaves
    // the screen's own cursor where it was.
    if (!driver.go(find_driver(app.tables.auto_, app.tables.auto_)))
        return tell_status(app,
                           "Could not locate a Driver for this passenger.\n\nHowever if improper procedures "
                           "were used during data entry, the driver MAY STILL be in your files. Use other "
                           "methods of search.");
    if (ask(app.ui,
            "Driver for this case believed to be:\n\n" + driver[auto_::clifname] + ' ' +
                driver[auto_::clilname] + "    Case # " + driver[auto_::casenum] +
                "\n\nDo you wish to go to that record at this time?",
            "Locate Driver")) {
        reset_idle_counter(app);
        visit(frame, driver.record_number());
    }
}

void follow_other_screens(MainFrame& frame) {
    App& app = frame.app;
    const bool from_tasks = app.state.whereami == "THINGSTODO";
    // The request is used up at once, even if a return below follows, so the next call does not
    // take it for a new one.
    if (from_tasks)
        app.state.whereami = "DESKTOP";
    if (!app.tables.is_open())
        return;
    if (app.state.edit_mode) {
        // The typing and the lock are that client's, and Save and Cancel act on the current one.
        if (!shows_current_client(frame))
            app.tables.auto_.lookup("client_id", whole_key(auto_::client_id, frame.shown.client_id));
        return;
    }
    if (from_tasks && app.state.cur_rec_id != app.tables[auto_::client_id])
        go_to_client(app.tables.auto_, app.state.cur_rec_id);
    // A return from the task screen arrives even at the same client; otherwise only a changed id
    // or directory does.
    if (from_tasks || !shows_current_client(frame))
        arrive(frame);
}

} // namespace ksw
