// Adding, changing and deleting tickler rules.
#include "calendar/setup/rule_editor.h"

#include "data/new_rows.h"
#include "data/schema/launchdate.h"
#include "data/schema/tickler.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"
#include "shell/help.h"

namespace ksw {

using namespace forms;

namespace {

// Step 3 passes an empty instruction and shows the badge alone.
Item step(const char* number, const QString& instruction) {
    return Line{label(number).bold().color(Qt::white).background(colors::accent), instruction};
}

} // namespace

// Starts with no current rule, so the reminder rows and the Del button stay disabled until a rule
// is picked or added.
RuleEditor::RuleEditor(App& app)
    : app_(app), rules_(app.database.open(tickler::table)), triggers_(app.database.open(launchdate::table)) {
    rules_.go_past_last();
}

// Copies slot 1 of the current rule into the members and moves the trigger grid to the field that
// the rule names. It has to follow each change of the current rule: save() writes these members
// back, and stale ones would put one rule's first reminder into another.
void RuleEditor::show_rule() {
    first_offset_ = static_cast<int>(rules_[tickler::tremdate[1]]);
    first_activity_ = rules_[tickler::tact[1]];
    const QString trigger = rules_[tickler::triggerdte];
    // A rule without a trigger accepts whichever row comes first, so a new rule starts with a
    // trigger already selected.
    triggers_.locate(
        [&](const Row& date) { return trigger.isEmpty() || date[launchdate::fld_name] == trigger; });
}

// The new row is committed at once, holding little more than its entry date, so it is in the table
// before Save is pressed. After a refused commit the members and the mark stay as they were.
void RuleEditor::add() {
    rules_.append();
    rules_.set(tickler::enterdate, app_.clock.today());
    if (!commit_or_revert(app_.ui, rules_))
        return;
    show_rule();
    // Set after show_rule(), since the new rule still lacks its code, its first reminder and its
    // trigger.
    unsaved_ = true;
    tell(app_.ui, "Enter (up to 3 chars for code) and then add your BRIEF comments as to when    \n"
                  "and where to use this Tickler.\n\n"
                  "Editing is done on last row of grid. Use Save button to save changes.");
}

// Asks twice, then deletes and commits at once, without waiting for Save. Moving to the first rule
// is followed by show_rule(), because the members still hold the first slot of the deleted one.
void RuleEditor::remove() {
    if (!ask_twice(app_, "Are You Sure You Want To DELETE selected Tickler From Your Records?",
                   "Delete A Tickler"))
        return;
    rules_.remove();
    if (!commit_or_revert(app_.ui, rules_))
        return;
    rules_.first();
    show_rule();
}

// Checks the code, the first offset and the trigger in turn; the first one lacking stops the save
// before a field is set.
void RuleEditor::save() {
    if (rules_[tickler::tremcode1].isEmpty())
        return tell(app_.ui, "No value entered for Tickler Code. Not Allowed. Process Aborted!");
    // The test is for zero alone, so a negative count, meaning days before the trigger date, is
    // not refused here.
    if (first_offset_ == 0)
        return tell(app_.ui, "No value entered for at least Reminder Date 1. Not Allowed. Process Aborted!");
    if (triggers_[launchdate::descrip].isEmpty())
        return tell(app_.ui, "No value Selected for Calculated Date Field. Not Allowed. Process Aborted!");
    // Name and description come from the same row of the trigger grid, so the two agree. This is
    // the one place where the first slot's members go back into the rule.
    set_fields(rules_, {{tickler::triggerdte, triggers_[launchdate::fld_name]},
                        {tickler::trig_descr, triggers_[launchdate::descrip]},
                        {tickler::tremdate[1], first_offset_},
                        {tickler::tact[1], first_activity_}});
    if (!commit_or_revert(app_.ui, rules_))
        return;
    // Reached after a successful commit; a refused one leaves the Save button marked.
    unsaved_ = false;
    tell_status(app_,
                "Your changes have been saved.\n\nThe following is just a precaution!\n\n"
                "Double check your selections in Steps 1,2 & 3. \n\n"
                "If they are NOT correct, you will get invalid calculations! ",
                Icon::none);
}

// Builds one row per slot, counted from 1. Slot 1 is bound to the members that wait for save(),
// the later slots to the fields of the rule itself.
Item RuleEditor::reminder_rows() {
    const auto changed = [this] { unsaved_ = true; };
    const auto row = [&](int slot) {
        const QString caption = QString("Reminder Date %1").arg(slot);
        Box offset = amount(slot == 1 ? Binding(first_offset_) : tickler::tremdate[slot], "####");
        // The member is a plain string and carries no width, so the width of the field it will be
        // stored in is given by hand.
        Box activity = slot == 1 ? text(first_activity_, tickler::tact[1].width) : text(tickler::tact[slot]);
        return Items{caption, offset.on_change(changed).called(caption), "days from date in (step 2).", gap(),
                     activity.on_change(changed)};
    };
    // rows_of(rules_) supplies the row to which the bare field names of slots 2 and up refer.
    return within({rows_of(rules_), at_once(app_.ui)},
                  numbered_rows({{}, {}, {}, {}, label("Activity").bold()}, tickler::tact.size(), row))
        .enabled_when([this] { return rules_.has_row(); });
}

// The callbacks hold `this`, so the editor must outlive the screen that shows the page.
Item RuleEditor::page(Action exit) {
    const auto changed = [this] { unsaved_ = true; };
    const Item rules = Grid(rules_, {edited_column("Tickler  Code", tickler::tremcode1, "!!!"),
                                     edited_column("Comments -Where To Use", tickler::tcomments)})
                           .on_move([this] { show_rule(); })
                           .on_edit(changed)
                           .named("rules")
                           .stretch();
    const Item add_and_delete =
        Line{button("Add", [this] { add(); }),
             button("Del", [this] { remove(); }).tip("Deletes a Selected Tickler").enabled_when([this] {
                 return rules_.has_row();
             })};
    // Moving to a row is how the trigger is chosen. Nothing is stored by it: it sets the mark, and
    // save() reads whichever row is current then.
    const Item triggers = Grid(triggers_, {column("Description", launchdate::descrip, 22),
                                           column("Flield Name", launchdate::fld_name, 15)})
                              .on_move(changed)
                              .named("triggers")
                              .stretch();
    return Column{
        Columns{Column{step("  Step 1 ", "Select Existing or Add New"), rules, add_and_delete}.stretch(),
                Column{step("  Step 2 ", "Select The Field from which your Reminders will be calculated."),
                       triggers}
                    .stretch()}
            .stretch(),
        step("  Step 3 ", {}), reminder_rows(),
        Buttons{marked(
                    button("Save Tickler Now", [this] { save(); }), [this] { return unsaved_; },
                    colors::alert, "unsaved"),
                button("Exit", std::move(exit)), help_icon(app_, "ticklersetup")}}
        .stretch();
}

} // namespace ksw
