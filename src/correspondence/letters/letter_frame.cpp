// The lists of the letter screens, and their opening and closing.
#include "correspondence/letters/letter_frame.h"

#include "correspondence/letters/catalogue.h"
#include "correspondence/letters/letter_actions.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "data/schema/defends.h"
#include "data/schema/form_let.h"
#include "data/schema/pass.h"
#include "shell/dialogs.h"

#include <QScopedValueRollback>

namespace ksw {

using namespace forms;

namespace {

// Builds and runs what the letter screens have in common: the client and the client's people
// beside the letters, with the caller's buttons and an Exit below. The lists move the shared
// tables, so the constructor first guards the main screen's place in `auto_`. Work on a letter
// goes through letter_button, which rereads the letter and sets busy_ to hold off the idle
// closing. Exit, a request to close the window and the idle limit all end in close(), which gives
// the client back before the window goes.
constexpr auto client_list = "client_list";

} // namespace

// Members are built in the order of their declaration, so catalogue_ has to stand before screen_,
// which takes its rows. The name and title are read from texts_, because the argument has already
// been moved from.
LetterFrame::LetterFrame(App& app, LetterFrameTexts texts)
    : app_(app), texts_(std::move(texts)), here_(app, "DATAFIELDS"), hidden_(app),
      current_record_(std::in_place, app.tables.auto_), catalogue_(open_catalogue(app.database)),
      case_number_(app), screen_(app.ui, {.name = texts_.name, .title = texts_.title, .size = {862, 460}},
                                 {rows_of(catalogue_)}) {
    // The main screen may stand on any of the client's doctors and defendants; a letter starts on the first.
    app.tables.auto_.sync_children();
    close_when_idle(app, screen_, usual_idle_limit, [this] {
        // Not over a designer or an editor that holds unsaved work, nor over a letter that is still to be
        // logged.
        if (!busy_)
            close();
    });
    // The comma runs close() first and then answers false to the request, since close() has closed
    // the window itself.
    screen_.on_close_request([this] { return close(), false; });
    // The focus waits for the opening, because the list is not laid out until run().
    screen_.on_open([this] { screen_.focus(client_list); });
}

void LetterFrame::close() {
    // Before the window goes, since the main screen looks at its client as soon as it is uncovered.
    current_record_.reset();
    // Only a filter that filter_clients has set is taken off. Otherwise the one that the main
    // screen had stays.
    if (justchangedstatus_)
        app_.tables.auto_.set_filter({});
    screen_.close();
}

void LetterFrame::filter_clients(tables::Filter filter) {
    app_.tables.auto_.set_filter(std::move(filter));
    // The client that was current may not pass the new filter, so the list starts on its first
    // row.
    app_.tables.auto_.first();
    justchangedstatus_ = true;
}

// Wraps `action` so that it runs only on a letter that still exists, with its stored values
// freshly read. The button keeps a pointer to this frame, which must outlive it.
Button LetterFrame::letter_button(const QString& caption, Action action) {
    const auto on_stored_letter = [this, action = std::move(action)] {
        // The rollback restores the flag however the action ends, even by an exception; a flag
        // left set would keep the screen from ever closing when idle.
        const QScopedValueRollback busy(busy_, true);
        reset_idle_counter(app_);
        if (reread_letter(app_, catalogue_))
            action();
        // Reset again, so that the time spent in the action does not count as idle.
        reset_idle_counter(app_);
    };
    // With an empty catalogue there is no row to reread, so the button is off.
    return button(caption, on_stored_letter).enabled_when([this] { return catalogue_.has_row(); });
}

Item LetterFrame::print_time_flag() {
    return yes_no(form_let::protectit).display_only().called("Editable At Print Time");
}

bool LetterFrame::has_client() {
    if (!app_.tables.auto_.has_row())
        tell_status(app_, "Please select a client first.", Icon::warning);
    return app_.tables.auto_.has_row();
}

// A number that no letter has leads to the last letter.
void LetterFrame::find_letter_number() {
    if (!catalogue_.seek(whole_key(form_let::sort_order, letter_number_)))
        catalogue_.last();
}

Item LetterFrame::people(const Item& beside_case_number) {
    SharedTables& shared = app_.tables;
    // Choosing a row here moves the shared `auto_` itself, and the three related lists follow it.
    // The name is what the opening and the case number search use to set the focus.
    const Item clients = titled_list("Client", Grid(shared.auto_, {column("Last Name", auto_::clilname),
                                                                   column("First Name", auto_::clifname)})
                                                   .named(client_list));
    // This is the only one of the four list titles that comes from the screen's texts.
    const Item doctors =
        titled_list(texts_.doctors, related_rows(shared.clidocs, shared.auto_, clidocs::client_id,
                                                 {column("Clinic/Hosp.", clidocs::doc_clinic, 20),
                                                  column("Doctor Name", clidocs::doc_name, 16)})
                                        .lines(3));
    // Only the client's own: a letter must never name another client's witness.
    const Item witnesses = titled_list(
        "Witness", related_rows(shared.pass, shared.auto_, pass::client_id,
                                {column("Last Name", pass::passlname), column("First Name", pass::passfname)})
                       .lines(3));
    const Item defendants =
        titled_list("Defend", related_rows(shared.defends, shared.auto_, defends::client_id,
                                           {column("Defendant", defends::driver, 20)})
                                  .lines(3));
    return Column{
        Line{label("CASE #").bold(), case_number_.box(screen_, client_list),
             label(texts_.case_number_hint).color(colors::muted), spacer(), beside_case_number},
        Columns{Column{clients}.stretch(2), Column{doctors, witnesses, defendants}.stretch(3)}.stretch()}
        .stretch(3);
}

Item LetterFrame::letters(const Item& under) {
    // The number box is emptied on entry and searched on leaving. Any move in the grid sets
    // letter_chosen_, and nothing clears it again.
    return Column{subheading(texts_.instruction),
                  Line{"Letter #", text(letter_number_, form_let::sort_order.width)
                                       .mask("9999")
                                       .width(5)
                                       .on_enter([this] { letter_number_.clear(); })
                                       .on_leave([this] { find_letter_number(); })},
                  Grid(catalogue_, {column("Letter Description", form_let::letdescrip),
                                    column("Sort Order", form_let::sort_order)})
                      .on_move([this] { letter_chosen_ = true; })
                      .named("letter_list")
                      .stretch(),
                  under}
        .stretch(2);
}

void LetterFrame::run(const Parts& parts) {
    Items buttons = parts.buttons;
    // Exit calls close() and not the screen's own closer, which would leave the client and the
    // filter unrestored. The caller's buttons are copied first, since `parts` is constant.
    buttons.push_back(button("E&xit", [this] { close(); }).cancels());
    screen_.run(Column{Columns{people(parts.beside_case_number), letters(parts.under_letters)}.stretch(),
                       separator(), Buttons(buttons)});
}

} // namespace ksw
