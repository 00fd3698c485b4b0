// The steps and the panels of a tickler that is applied by hand.
#include "calendar/task_screen/manual_tickler.h"

#include "calendar/tasks/ticklers.h"
#include "data/schema/notes.h"
#include "data/schema/tickler.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Applies one tickler rule to the task screen's list. A double click in the picker copies the rule
// and asks for a base date; the review panel then shows that copy, and Proceed turns it into
// stored tasks. stage_ carries the whole flow: each step only sets it, and the captions, the
// enabling and the visibility of the panels are worked out from it. Both giving up at the
// questions and a completed Proceed end in finish().
QString when_to_use(const char* what) {
    return QString("Normally, Ticklers get updated automatically.  However, on occassion you may want to "
                   "create %1 manually by using the DATE shown on this form as the Trigger Date.")
        .arg(what);
}

} // namespace

// rule_ starts with the structure of the rules table, so that the review panel has a record to
// bind its boxes to before a rule is picked. It is built from rules_, which must stay declared
// before it.
ManualTickler::ManualTickler(App& app, TaskList& tasks)
    : app_(app), tasks_(tasks), rules_(app.database.open(tickler::table)), rule_(rules_.structure()) {}

void ManualTickler::start() {
    // Copied before the questions, so that the trigger date, the sample and the tasks all come
    // from the same contents.
    rule_ = Record::copy_of(rules_);
    // This stage already counts as under way, so the picker is disabled while the questions are
    // open.
    stage_ = Stage::asking;
    const std::optional<QDate> base = ask_for_base_date();
    // Giving up does not lead back to the picker: finish() hides it and moves the list to today.
    if (!base)
        return finish();
    base_ = *base;
    stage_ = Stage::reviewing;
}

std::optional<QDate> ManualTickler::ask_for_base_date() {
    if (v_yes_no_3(app_,
                   "Do you want to use the DATE from this currently selected record as the basis for this "
                   "tickler operation?")) {
        // An invalid QDate sorts before every valid one, so this single test refuses a blank date
        // as well as any up to 11 November 1111.
        if (const QDate day = tasks_.current()[notes::notedate]; day > QDate(1111, 11, 11))
            return day;
        // A refusal falls through to the empty result. The second question is put only to a user
        // who answered no to the first.
        tell_status(app_, "Selected Date Field is Blank...Not Allowed!", Icon::stop);
    } else if (v_yes_no_4(app_, "Would you like to continue this Tickler operation using the Trigger Date "
                                "previously set up for this procedure?")) {
        return trigger_date(rule_, {app_.tables.auto_, app_.tables.auto2});
    }
    return {};
}

void ManualTickler::proceed() {
    const TaskAuthor author{app_.state.comp_user, app_.clock.today()};
    // These stay on a weekend, unlike the tasks that Save makes from the same rule.
    std::vector<NewTask> due = tickler_tasks(rule_, base_, author.today);
    // Nothing has been written yet, and going back to picking lets the user choose another rule.
    if (due.empty()) {
        stage_ = Stage::picking;
        return tell_status(app_,
                           "Not enough Valid Information to perform this Tickler!\n\n"
                           "Most likely cause is a required Date Field is blank.",
                           Icon::none);
    }
    // Not through the list's cursor, where an edit may be pending.
    tables::Cursor added = app_.database.open(notes::table);
    // Each task of the rule gets the same person. Nothing resets person_ between two ticklers, so
    // the last choice carries over.
    for (NewTask& task : due) {
        task.person = person_;
        append_task(added, tasks_.owner(), task, author);
    }
    // Without a successful commit the stage stays at reviewing, so the panel keeps the rule and
    // the date for another Proceed or a cancel.
    if (!done(app_.ui, added.commit()))
        return;
    // The tasks went in through another cursor, and the list's count changes only when it is told
    // to recount.
    tasks_.recount();
    finish();
    tell_status(app_, "Your Ticklers Have Been Added To Your 'Things To Do' List.", Icon::none);
}

// When today has no task, go_to_day() leaves the list without a current one.
void ManualTickler::finish() {
    stage_ = Stage::finished;
    tasks_.go_to_day(app_.clock.today());
}

Item ManualTickler::section() {
    const auto caption = [this] {
        return stage_ == Stage::unused     ? "Click Here To Access Tickler Processing"
               : stage_ == Stage::finished ? "Select A Tickler For This Client"
                                           : "Select A Tickler - Dbl Click To Activate";
    };
    // A click does nothing while a tickler is under way. Otherwise it opens the picker from unused
    // or finished, and closes it from picking back to unused.
    const auto toggle = [this] {
        if (!is_under_way())
            stage_ = stage_ == Stage::picking ? Stage::unused : Stage::picking;
    };
    return group("Ticklers",
                 Column{button(caption, toggle).named("ticklers"),
                        note(when_to_use(tasks_.is_for_office() ? "some GENERIC tasks" : "a tickler"))});
}

// The picker stays visible but disabled through asking and reviewing, so the chosen rule remains
// in sight.
Item ManualTickler::picker() {
    return Grid(rules_, {column("Code", 4, [](const Row& rule) { return upper(rule[tickler::tremcode1]); }),
                         column("Comments -Where To Use", tickler::tcomments)})
        .lines(4)
        .on_choose([this] { start(); })
        .named("tickler_picker")
        .enabled_when([this] { return !is_under_way(); })
        .visible_when([this] { return stage_ == Stage::picking || is_under_way(); });
}

Item ManualTickler::review_panel(const QStringList& persons) {
    // One row of the sample: the task text and its day offset with the same number, both read from
    // the copied rule and not from the table.
    const auto slot = [this](int number) {
        return Items{
            text(tickler::tact[number]).in(rule_).display_only(),
            label([this, number] { return QString::number(rule_[tickler::tremdate[number]]); }).centered()};
    };
    const Item person =
        Column{"Select Person That Should  Be", " Responsible For Doing The Tasks",
               " That Will Be Created By This Tickler",
               drop_down({person_, notes::person.width}, persons).width(6).called("Tickler Person")};
    const Item sample = numbered_rows(
        {label("Sample of Tasks that will be Created").bold(), label("# Of Days Offset").bold()},
        tickler::tact.size(), slot);
    // Cancel Operation returns to picking without finish(), so the picker is usable again and the
    // list does not move.
    return panel(
               Column{
                   Columns{sample, person}, note(when_to_use("some tasks")), heading("F.Y.I"),
                   note(tasks_.is_for_office()
                            ? "Tasks created here will be [General Purpose Tasks] which mean they will not "
                              "relate to any specific client."
                            : "Tasks created here will be attached to the specific client shown above."),
                   Buttons{button("Proceed", [this] { proceed(); }),
                           button("Cancel Operation", [this] { stage_ = Stage::picking; })}},
               colors::notice)
        .visible_when([this] { return stage_ == Stage::reviewing; });
}

} // namespace ksw
