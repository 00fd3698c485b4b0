// The frame of the first three money steps.
#include "money/step_screen.h"

#include "data/schema/rolodex.h"
#include "shell/dialogs.h"
#include "shell/rolodex_picker.h"

namespace ksw {

using namespace forms;

// Runs a form over chosen fields of one shared cursor and tracks in changed_ whether there is
// anything to save. Edits set the flag through the hold's before_change policy and a Rolodex
// transfer sets it directly; a successful save() or a cancel() clears it, which disables both
// buttons.
StepScreen::StepScreen(App& app, const Window& window, Storage storage)
    : app_(app), storage_(std::move(storage)),
      screen_(app.ui, window,
              {rows_of(storage_.row), hold_.policy({.before_change = [this] { changed_ = true; }})}) {}

void StepScreen::run(const Item& body) {
    const tables::FieldNames pending = storage_.row.changed_fields();
    const tables::FieldNames own = names_of(storage_.fields);
    // Changes pending elsewhere in the shared row do not count. With {a, b} pending and {b, c} as
    // this step's fields, b is in both and the screen opens as changed.
    run(body, std::find_first_of(pending.begin(), pending.end(), own.begin(), own.end()) != pending.end());
}

void StepScreen::run(const Item& body, bool changed) {
    changed_ = changed;
    const Condition is_changed = [this] { return changed_; };
    const Item save_and_cancel =
        Line{button("Save", [this] { save(); }).enabled_when(is_changed),
             button("&Cancel", [this] { cancel(); }).cancels().enabled_when(is_changed)};
    screen_.run(Column{body, separator(),
                       Buttons{marked(save_and_cancel, is_changed, colors::alert, "unsaved_changes"),
                               button("E&xit", screen_.closer())}});
}

Box StepScreen::rolodex_target(const Text& field) {
    // The handler keeps the address of the field, so the Text passed in must outlive the screen.
    return text(field).on_enter([this, &field] { what_line_am_i_on_ = &field; });
}

Item StepScreen::rolodex_icon() {
    return icon_button("rolodex", "Transfer a name from the Rolodex", [this] { take_from_rolodex(); });
}

void StepScreen::take_from_rolodex() {
    const auto contact = steal_data(app_, "ALL");
    // The hold comes second, so that leaving the picker without a choice takes no lock.
    if (!contact || !hold_.take())
        return;
    changed_ = true;
    if (what_line_am_i_on_)
        storage_.row.set(*what_line_am_i_on_, (*contact)[rolodex::rolocomp]);
}

void StepScreen::save() {
    if (!hold_.take())
        return;
    // After a failed commit the flag stays true, so that Save and Cancel remain available.
    if (done(app_.ui, storage_.save ? storage_.save() : storage_.row.commit_row(names_of(storage_.fields))))
        changed_ = false;
}

void StepScreen::cancel() {
    storage_.row.revert_row(names_of(storage_.fields));
    storage_.row.refresh();
    changed_ = false;
    if (storage_.after_cancel)
        storage_.after_cancel();
}

bool has_stored_client(App& app) {
    if (!app.tables.auto_.has_row())
        tell_status(app, "There is no current client.");
    else if (app.tables.auto_.on_new_row())
        tell_status(app, "Please save the new client first.");
    return app.tables.auto_.on_stored_row();
}

} // namespace ksw
