// Add New Client and Cancel.
#include "mainscreen/parts/editing.h"

#include "mainscreen/parts/arrival.h"
#include "mainscreen/records/client_rows.h"
#include "platform/forms/messages.h"
#include "shell/edit_mode.h"
#include "shell/watched_dates.h"

namespace ksw {

using namespace forms;

namespace {

// Begins and ends the editing of a client. Adding appends the new rows, turns the controls off and
// then raises these flags, which go up and down together; Save reads iaminaddmode to decide
// whether its questions for a new client are due. Cancel reverts the rows, leaves edit mode and
// arrives again. leave_edit_mode releases every lock, so the rows must be stored or reverted
// before it is called.
void set_add_mode(RunState& state, bool adding) {
    state.iaminaddmode = state.mandatory_govt = state.speak_english_mandatory = state.intview_date_mandatory =
        state.intview_by_mandatory = adding;
}

void start_new_client(MainFrame& frame) {
    App& app = frame.app;
    leave_client(frame);
    append_new_client(app.tables, app.clock.now());
    // The rows have already been appended, so a refusal goes through cancel, which takes them
    // back.
    if (!turn_off_controls_mainscr(app))
        return cancel(frame);

    set_add_mode(app.state, true);
    app.state.is_work_comp_case = app.state.shall_i_archive = false;
    app.state.comboname_display.clear();
    app.state.snapshot = new_client_snapshot();
    // Assigns the whole struct, so the archive and sample marks of the previous client fall back
    // to their defaults.
    frame.shown = {.client_id = app.tables[auto_::client_id]};
    frame.unsaved_figures.clear();
    // Kept so that Save can name the number first given, should the client have to be stored under
    // another.
    frame.automatic_case_number = app.tables[auto_::casenum];
    frame.page.arrived();
    frame.show_client_tab(client_tab::personal);
    frame.form.focus(auto_::clilname);
}

} // namespace

void add_new_client(MainFrame& frame) {
    App& app = frame.app;
    frame.page.visit.doctors.turn_to(false);
    frame.page.visit.email_panel = false;
    frame.indicators.hide_all();
    if (app.tables.using_closed_dir()) {
        frame.adding_barred = true;
        tell(app.ui, "You Can Not ADD New Clients Into ARCHIVE DATA FILES.");
        tell(app.ui, "To Switch Back To ACTIVE DATA, Use Large Button From {FIND} Function.");
        return;
    }
    // Filter and group are reset before the question, so they stay reset after a No.
    app.tables.auto_.set_filter({});
    app.state.marked_case_group = CaseGroup::all;
    frame.form.refresh();
    if (ask(app.ui, "Are You Sure You Want To ADD A New Client At This Time?", "Add New Client"))
        start_new_client(frame);
}

bool has_unsaved_figures(const MainFrame& frame) {
    // Figures count only while their fields are still pending; once stored or reverted, the list
    // in the frame no longer matches anything.
    const tables::FieldNames pending = pending_case_fields(frame.app.tables);
    return std::find_first_of(pending.begin(), pending.end(), frame.unsaved_figures.begin(),
                              frame.unsaved_figures.end()) != pending.end();
}

void leave_edit_mode(MainFrame& frame) {
    turn_on_controls_mainscr(frame.app);
    frame.app.database.unlock_all();
    set_add_mode(frame.app.state, false);
    frame.automatic_case_number.clear();
}

void cancel(MainFrame& frame) {
    // Must be asked first, since the revert leaves nothing pending to find.
    const bool with_figures = has_unsaved_figures(frame);
    revert_client(frame.app.tables);
    leave_edit_mode(frame);
    // Comes after leaving edit mode, because in edit mode arrive would merely refresh the display.
    arrive(frame);
    frame.page.cancelled();
    // Even in the archive, where the button then explains why it will not add.
    frame.adding_barred = false;
    if (with_figures)
        notice(frame.app.ui, "The figures that were left unsaved in Money Matters have been cancelled too.");
}

} // namespace ksw
