// Editing and deleting a letter.
#include "correspondence/letters/letter_actions.h"

#include "correspondence/letters/catalogue.h"
#include "correspondence/letters/letter_data.h"
#include "data/schema/form_let.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;
using tables::Cursor;

namespace {

// Puts the questions and refusals around edits to the catalogue's current row. Both modify
// functions first pass through make_sure_of_description, which returns at once when the letter has
// a description and otherwise asks for one and writes it; a refused write stops them before an
// editor opens. Every function that takes the catalogue acts on whatever row it stands on, so
// LetterFrame runs reread_letter before the action of a letter button.
bool make_sure_of_description(App& app, Cursor& letter) {
    if (!letter[form_let::letdescrip].isEmpty())
        return true;
    const QString typed =
        fox_alertQ(app, "Enter Description For This Letter", {}, form_let::letdescrip.width);
    return done(app.ui, letter.write(form_let::letdescrip, typed));
}

} // namespace

bool reread_letter(App& app, Cursor& catalogue) {
    if (catalogue.refresh())
        return true;
    tell_status(app, "Another user has just deleted this letter.");
    return false;
}

void v_bodyedit(App& app, Cursor& catalogue) {
    const InModule here(app, "LET_BODY", InModule::Menu::as_it_is);
    // The clone keeps the row as the user saw it, which lets its commit notice a change that
    // another user has made since. The catalogue itself carries no pending change if the user
    // cancels.
    Cursor as_shown = catalogue.clone();
    QString body = as_shown[form_let::let_body];
    Screen screen(app.ui, {.name = "v_bodyedit",
                           .title = "Letter Body Editor",
                           .size = {720, 430},
                           .frame = Frame::no_close_box});
    const auto save = [&] {
        as_shown.set(form_let::let_body, body);
        tables::Outcome outcome = as_shown.commit();
        // Only a change by another user that names a field leads to the question. Any other
        // refusal goes straight to done(). Answering no leaves the editor open with the typed
        // text.
        if (outcome.refusal == tables::Refusal::changed_by_another && !outcome.field.empty()) {
            if (!ask(
                    app.ui,
                    "Another user has changed this letter's body meanwhile.\n\nReplace that text with yours?",
                    "Letter Body Editor", Icon::warning))
                return;
            // The overwrite goes through the catalogue, since as_shown still holds the old values
            // that were just refused.
            outcome = catalogue.write(form_let::let_body, body);
        }
        if (done(app.ui, outcome))
            screen.close();
    };
    screen.run(Column{memo(body).types_tab().named("let_body").called("Letter Body").stretch(),
                      Buttons{button("&Save and Exit", save), button("&Cancel", screen.closer()).cancels()}});
}

void modify_letter_body(App& app, Cursor& catalogue) {
    if (make_sure_of_description(app, catalogue))
        v_bodyedit(app, catalogue);
}

void modify_letter_layout(App& app, Cursor& catalogue) {
    // The designer's preview prints the letter over the highlighted client.
    if (!make_sure_of_description(app, catalogue) || !renew_disbursement_figures(app))
        return;
    // The report points at cursors inside `data`, so `data` has to live until the designer
    // returns.
    LetterData data(app, catalogue);
    // The constructor has set the layout from the record number; the designer gets the stored name
    // instead.
    data.report.layout = stored_layout_name(catalogue);
    design_layout(app, data.report);
}

// A true result from fox_noyes2 stops the deletion: the row goes only when both questions give
// false, and the second is not asked once the first gives true.
void ask_and_delete_letter(App& app, Cursor& catalogue) {
    if (!fox_noyes2(app, "Are You Sure You Want To Delete Selected Letter?") &&
        !fox_noyes2(app, "Last Chance!   Are You Sure You Want To", "Delete Selected Letter?"))
        tell_if_refused(app.ui, delete_letter(catalogue));
}

// Runs `log` at least once and asks only after a refusal. Buttons count from 0, so "Try Again"
// goes round the loop, while "Cancel" and Escape both give 1 and leave the letter unlogged.
void log_until_done(App& app, const std::function<tables::Outcome()>& log) {
    while (!log()) {
        if (choose(app.ui, {.text = "This letter has NOT been entered in the log or in the client's notes, "
                                    "because another user is working on them.",
                            .icon = Icon::stop,
                            .title = "Not Logged",
                            .buttons = {"&Try Again", "&Cancel"},
                            .on_escape = 1}) == 1)
            return;
    }
}

void tell_body_is_protected(App& app) {
    fox_alert1(app, "The Creator of this letter has elected to Protect It", "from Print Time Modifications!");
}

} // namespace ksw
