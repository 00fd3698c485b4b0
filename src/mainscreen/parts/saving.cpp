// Save: its checks, the questions about a new passenger, and the archive that may follow.
#include "data/marker_files.h"
#include "mainscreen/parts/arrival.h"
#include "mainscreen/parts/editing.h"
#include "mainscreen/records/archive.h"
#include "mainscreen/records/case_number.h"
#include "mainscreen/records/save_client.h"
#include "parties/parties.h"
#include "platform/forms/messages.h"
#include "shell/dialogs.h"
#include "shell/edit_mode.h"
#include "shell/unsaved_figures.h"
#include "shell/watched_dates.h"

namespace ksw {

using namespace forms;

namespace {

// Carries a Save through its checks, the storing, the questions for a new client and an archive if
// one was asked for. Outside work comp cases, a missing mandatory field stops it. The first store
// writes the client whole; if the driver's data then changes watched dates, a second store
// replaces the tasks of the first. Edit mode ends only when all of this has succeeded, so the user
// can correct and save again, except for the sample record, whose changes are cancelled.
bool passes_checks(MainFrame& frame) {
    App& app = frame.app;
    if (is_stored_sample_client(app.tables.auto_) && !has_marker(app.folder, marker::developer)) {
        tell_status(app, "For your own future reference, you may not make changes to our Sample Record.",
                    Icon::none);
        cancel(frame);
        return false;
    }
    if (app.state.is_work_comp_case)
        return true;
    const QString missing = missing_mandatory_field(app.tables.auto_, app.tables.auto2, app.state);
    if (!missing.isEmpty())
        tell_status(app, missing, Icon::stop);
    return missing.isEmpty();
}

Saved store(MainFrame& frame, const SaveRequest& request) {
    App& app = frame.app;
    Saved saved = save_client(app.tables, request);
    if (saved.duplicate_case_number)
        tell_status(app, "The Case Number entered is already on file. Duplicate Not Allowed!", Icon::stop);
    else if (done(app.ui, saved.outcome)) {
        frame.page.saved();
        // The stored dates become the new basis, so that has_other_dates sees only what changes
        // after this store.
        app.state.snapshot = take_snapshot(app.tables);
    }
    return saved;
}

void take_over_from_driver(App& app) {
    RunState& state = app.state;
    // Emptied before the form opens, so that leaving it without a choice does not bring back the
    // driver of an earlier lookup.
    state.casenumfromlookup = state.caseinfo_lookup = state.caseinfo_lookup2 = {};
    v_import_driver_form(app);
}

void offer_passenger_number(App& app) {
    const Driver driver{app.state.casenumfromlookup.trimmed(), app.state.caseinfo_lookup,
                        app.state.caseinfo_lookup2};
    // The question comes only when the trimmed number has exactly the plain length. An empty one,
    // from a form left without a choice, asks nothing.
    if (driver.casenumfromlookup.size() == plain_case_number_length &&
        v_yes_no_3(app, "Would you like the program to auto-generate a new\r\ncase number for you?"))
        tell_if_refused(app.ui, number_as_passenger(app.tables, driver));
}

bool has_other_dates(const App& app) {
    // Each watched date pairs a table field with a member of the snapshot, and one difference is
    // enough.
    return std::any_of(watched_dates.begin(), watched_dates.end(), [&](const WatchedDate& watched) {
        return app.tables[watched.field] != app.state.snapshot.*watched.snapshot;
    });
}

/// The client is already stored whole, tasks and all, so nothing is lost while these questions wait.
bool finish_new_client(MainFrame& frame, SaveRequest request, const Saved& first) {
    App& app = frame.app;
    // Cleared before the questions: the client is stored by now, so if a later step fails, the
    // next Save treats it as an existing one and does not ask again.
    app.state.iaminaddmode = false;
    // Emptied as well, so that a later Save no longer takes the number for an automatic one.
    const QString given_number = std::exchange(frame.automatic_case_number, {});
    // Only now can others see the client; should one of them be quicker, the next commit says so.
    (void)lock_current_client(app, 0);
    if (first.renumbered)
        tell_status(app, "Another user has meanwhile taken the case number " + given_number +
                             ".\n\nThis client's case number is " + app.tables[auto_::casenum] + '.');
    if (!v_yes_no_3(app, "Is this new client a passenger in this case?"))
        return true;
    app.tables.set(auto_::posincar, "Passenger");
    // Committed at once, so the passenger mark is stored whatever the answer to the next question.
    if (!done(app.ui, app.tables.auto_.commit_row()))
        return false;
    if (!v_yes_no_4(app, "Has the driver of this case already been entered as a primary client of yours?"))
        return true;
    take_over_from_driver(app);
    // The first store has already dealt with the note and the number. Left in the request, the
    // note would go in a second time.
    request.new_note = request.automatic_case_number = {};
    request.superseded_tasks = first.tasks;
    // The second store runs only if taking over the driver's data changed a watched date.
    if (has_other_dates(app) && !store(frame, request).outcome)
        return false;
    offer_passenger_number(app);
    return true;
}

void offer_archive(MainFrame& frame) {
    App& app = frame.app;
    // Copied now, because the row it comes from is gone once the client is archived.
    const QString client_id = app.tables[auto_::client_id];
    const bool permitted = v_password_form(app);
    // The password was given for this alone.
    app.state.brief_pass = false;
    if (!permitted)
        return tell(app.ui, "Invalid Password... Archive Process Aborted");
    // Tested in this order, and the first No or refusal ends it: both questions, then the unsaved
    // figures, and only then the archiving itself.
    if (!ask_twice(app, "Are You Sure You Want To Archive Displayed Client?", "Archive A Client",
                   "Are You Sure You Want To DELETE Displayed Client and send their records to the Archive "
                   "Files?") ||
        !may_lose_unsaved_figures(app, client_id) || !done(app.ui, archive_client(app.database, client_id)))
        return;
    tell(app.ui, "Client Has Been Deleted From Records!");
    // The cursor's client has just been removed, so it moves to a row that exists before the
    // screen arrives there.
    app.tables.auto_.first();
    arrive(frame);
}

} // namespace

bool save(MainFrame& frame) {
    App& app = frame.app;
    frame.indicators.check_passenger();
    if (!passes_checks(frame))
        return false;
    const SaveRequest request{.author = {app.state.comp_user, app.clock.today()},
                              .before = app.state.snapshot,
                              .work_comp_case = app.state.is_work_comp_case,
                              .new_note = frame.page.edit.new_note,
                              .automatic_case_number = frame.automatic_case_number};
    // Asked before the store, after which these figures are no longer pending.
    const bool with_figures = has_unsaved_figures(frame);
    const Saved saved = store(frame, request);
    if (!saved.outcome || (app.state.iaminaddmode && !finish_new_client(frame, request, saved)))
        return false;

    // Releases the locks, including the one taken for a new client, so it has to follow the last
    // commit.
    leave_edit_mode(frame);
    show_banner(frame);
    frame.indicators.check_after_save();
    if (with_figures)
        notice(app.ui, "The figures that were left unsaved in Money Matters have been saved too.");
    // The flag is cleared whatever happens next, so one wish leads to one offer at most. Clients
    // already in the archive data are not offered.
    if (std::exchange(app.state.shall_i_archive, false) && !app.tables.using_closed_dir()) {
        frame.form.refresh();
        offer_archive(frame);
    }
    // True even if the archive was declined or refused, since the client itself has been stored.
    return true;
}

} // namespace ksw
