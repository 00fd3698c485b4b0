// The Things To Do screen, for one client or for the whole office.
#include "calendar/calendar.h"
#include "calendar/task_screen/full_day_view.h"
#include "calendar/task_screen/manual_tickler.h"
#include "calendar/task_screen/task_fields.h"
#include "calendar/tasks/task_times.h"
#include "calendar/tasks/upkeep.h"
#include "data/marker_files.h"
#include "data/schema/notes.h"
#include "platform/forms/kit.h"
#include "shell/app.h"
#include "shell/session.h"

namespace ksw {
namespace {

using namespace forms;
using namespace std::chrono_literals;

// Runs the Things To Do screen for one client, or for the office when there is none. The boxes
// edit the list's own cursor, where changes stay pending until Save commits them or Cancel reverts
// them, and editing_ tells whether such an edit is open. Moving in the calendar moves the list,
// and moving in the list sets the calendar's day. The full day view and the tickler work on the
// same list, and while a tickler is under way the list, the calendar and the browsing buttons are
// disabled.
class TaskScreen {
public:
    TaskScreen(App& app, const QString& name, std::optional<TaskOwner> client)
        : app_(app), list_(app.database, std::move(client)),
          screen_(app.ui, {name, "Things To Do", {960, 640}, Frame::none},
                  {rows_of(task_), {.before_change = [this] { editing_ = true; }}}) {}

    void run() {
        fill_sort_times_once();
        // Comes before the recount and the first positioning, so that both see the tasks as the
        // upkeep leaves them. The office's list opens without this step.
        if (!list_.is_for_office())
            tell_if_refused(app_.ui, bring_tasks_up_to_date(app_.database, list_.owner(), day_));
        list_.recount();
        // A client whose tasks all lie in the past still gets a current task, the earliest one.
        if (!list_.go_on_or_after(day_))
            list_.go_first();
        app_.state.whereami = "THINGSTODO";
        close_when_idle(app_, screen_);
        screen_.run(content());
    }

private:
    // The marker is set only after a successful fill, so a failed one is tried again when the
    // screen next opens.
    void fill_sort_times_once() {
        if (has_marker(app_.folder, marker::extra1_index))
            return;
        tell(app_.ui, "Necessary Update Taking Place...");
        if (done(app_.ui, fill_sort_times(app_.database)))
            set_marker(app_.folder, marker::extra1_index, true);
    }

    /// A task that was added and never touched must not ride along with the Save of another.
    void drop_untouched_task() {
        // Add fills fields by itself, so a new task has changes before the user types. It is kept
        // while the cursor stands on it; once the user moves to another task with editing_ still
        // false, it is reverted.
        if (!editing_ && !task_.on_new_row() && task_.has_changes())
            task_.revert();
    }

    void add() {
        // Discards an earlier task that was added and left untouched, so two Adds in a row leave
        // one new row. No real edit is lost, as the Add button is hidden while editing_ is set.
        task_.revert();
        // who_input starts blank here and gets its value from stamp_saved_task() at Save.
        append_task(task_, list_.owner(), {.carrytask = true},
                    {.comp_user = {}, .today = app_.clock.today()});
        screen_.focus(notes::line);
    }

    /// The list stays usable during an edit, so it is the changed tasks that are saved, not the current one.
    void save() {
        // The loop moves the cursor through the changed rows, so the user's place is kept to
        // return to.
        const RecordNumber current = task_.record_number();
        for (const RecordNumber changed : task_.changed_rows()) {
            if (!task_.go(changed))
                continue; // Deleted by another user, which the commit will say.
            // Stops with the cursor on the task that lacks a person. Nothing is committed, and
            // editing_ stays set, so the user can fill the box and save again.
            if (task_[notes::person].trimmed().isEmpty())
                return tell(app_.ui, "[Person Responsible] field can not be blank.");
            stamp_saved_task(task_, app_.state.comp_user);
        }
        task_.go(current);
        // After a failed commit editing_ is still true, so Save and Cancel stay on show.
        if (!done(app_.ui, task_.commit()))
            return;
        editing_ = false;
        list_.recount();
        // Must run after editing_ is cleared and before entering_date_ is. If the Date box had
        // been entered, select_day() returns at once and the list stays on the saved task;
        // otherwise the list goes to the calendar's day.
        select_day();
        entering_date_ = false;
    }

    void cancel() {
        task_.revert();
        editing_ = entering_date_ = false;
    }

    void remove() {
        if (!ask(app_.ui, "Are You Sure You Want To Delete Selected Record?", "Delete A Record") ||
            !task_.has_row())
            return;
        task_.remove();
        // The count and the position are refreshed only once the deletion is stored.
        if (!commit_or_revert(app_.ui, task_))
            return;
        list_.recount();
        list_.go_first();
    }

    bool times_are_in_order() {
        if (!ends_before_it_begins(task_))
            return true;
        tell(app_.ui, "Your Begin Time Is Listed To Occur AFTER Your End Time. Not Allowed!");
        return false;
    }

    // Does nothing during an edit, whose changes the revert below would discard, nor after the
    // Date box was entered, when the calendar serves to pick a date for the task.
    void select_day() {
        if (editing_ || entering_date_)
            return;
        task_.revert();
        const bool found = list_.go_to_day(day_);
        // When the full day view is open it is rebuilt for the new day, and the notice about an
        // empty day is left out.
        if (full_day_.is_shown())
            full_day_.build();
        else if (!found)
            notice_no_tasks(app_);
    }

    // Takes effect only after the Date box was entered; a double click at other times changes no
    // task.
    void transfer_date() {
        if (!entering_date_ || !task_.has_row())
            return;
        task_.set(notes::notedate, day_);
        // Brings up Save and Cancel even if the user has typed nothing.
        editing_ = true;
        // The marker is lit while the count is even and above zero. From 14 down, one step each
        // 250 ms, that makes seven flashes in 3.5 seconds; at 0 the timer stops itself.
        blinks_left_ = 14;
        blinking_ = app_.ui.every(250ms, [this] {
            if (--blinks_left_ == 0)
                blinking_.stop();
        });
    }

    // Keeps the calendar on the day of the current task. A task without a valid date leaves the
    // day as it was.
    void show_date_of_task() {
        if (const QDate day = task_[notes::notedate]; day.isValid())
            day_ = day;
    }

    /// Any of these counts as the user being at work.
    Button command(Caption caption, void (TaskScreen::*handler)()) {
        return button(std::move(caption), [this, handler] {
            reset_idle_counter(app_);
            (this->*handler)();
        });
    }

    void print() { v_thingstodocriteria(app_, list_.client_id()); }

    Item title() {
        return Line{heading("Things To Do"),
                    gap(),
                    "Client",
                    text(app_.state.comboname_display, 90).width(50).display_only(),
                    spacer(),
                    "# Recs",
                    label([this] { return QString::number(list_.count()); }).bold().named("count")};
    }

    Item office_warning() {
        return panel(
                   Column{
                       label("In This Mode - No Specific Client Is Used - For General Purpose Tasks")
                           .bold()
                           .wrapped(),
                       note(
                           "Do not use this module if you are trying to create tasks that are supposed to be "
                           "associated with specific clients. Another module does that.")},
                   colors::notice)
            .visible_when([this] { return list_.is_for_office(); });
    }

    Item fields(const QStringList& persons) {
        // Runs both on leaving End Time and on picking from its list, so a typed time and a chosen
        // one are checked alike.
        const auto in_order = [this] { return times_are_in_order(); };
        return task_fields(
            {.date = marked(
                 date(notes::notedate).called("Date").on_enter([this] { entering_date_ = true; }),
                 [this] { return blinks_left_ > 0 && blinks_left_ % 2 == 0; }, colors::alert, "date_marker"),
             .begin = combo(notes::begin, time_list()),
             .end = combo(notes::end, time_list()).on_leave(in_order).on_pick(in_order),
             .person = combo(notes::person, persons),
             .author = text(notes::who_input).read_only().no_tab()});
    }

    Item buttons(const Condition& free) {
        const char* print_caption = list_.is_for_office() ? "Print Report (includes a mix of clients)"
                                                          : "Print Report (for above client only)";
        // This row and the editing row exclude each other through editing_. Add and Delete
        // therefore cannot be clicked during an edit, and both add() and select_day() may revert
        // without asking.
        const Item browsing =
            Buttons{command("&Add", &TaskScreen::add),
                    command("&Delete", &TaskScreen::remove).enabled_when([this] { return task_.has_row(); }),
                    command(print_caption, &TaskScreen::print).icon("printer"),
                    button("E&xit", screen_.closer())}
                .enabled_when(free)
                .visible_when([this] { return !editing_; });
        const Item editing = Buttons{marked(
                                         Line{command("Save", &TaskScreen::save),
                                              command("&Cancel", &TaskScreen::cancel).cancels()},
                                         [] { return true; }, colors::alert)}
                                 .visible_when([this] { return editing_; });
        return sized(Column{browsing, editing}, 0, 32);
    }

    Item content() {
        // Read once for the screen and shared by the Person box, the filter panel and the
        // tickler's review panel.
        const QStringList persons = person_list(app_);
        const Condition free = [this] { return !tickler_.is_under_way(); };
        const Item tasks =
            Column{list_.grid(true).on_move([this] { show_date_of_task(); }).enabled_when(free),
                   tickler_.picker(), full_day_.schedule_panel()};
        const Item side = Column{Line{"Select Date               - Double Click to Transfer",
                                      label("(first)").color(colors::muted)},
                                 Calendar(day_)
                                     .on_move([this] { select_day(); })
                                     .on_choose([this] { transfer_date(); })
                                     .enabled_when(free),
                                 full_day_.show_button(free),
                                 full_day_.filter_panel(persons),
                                 tickler_.section(),
                                 office_warning()};
        return updating(
            [this] { drop_untouched_task(); },
            Column{title(),
                   Columns{Column{overlay(tasks, tickler_.review_panel(persons)).stretch(), fields(persons)}
                               .stretch(),
                           side}
                       .stretch(),
                   buttons(free)});
    }

    App& app_;
    // Members are initialised in the order of declaration, and later ones rely on earlier ones:
    // task_ refers into list_, the full day view keeps references to list_ and day_, and the
    // tickler one to list_.
    TaskList list_;
    tables::Cursor& task_ = list_.current();
    QDate day_ = app_.clock.today();
    FullDayView full_day_{app_, list_, day_};
    ManualTickler tickler_{app_, list_};
    bool editing_ = false;
    /// Since the Date box was entered: the calendar now fills that box instead of moving the list.
    bool entering_date_ = false;
    int blinks_left_ = 0;
    Timer blinking_;
    // Declared last, so it is destroyed first, while the members that its callbacks use still
    // exist.
    Screen screen_;
};

} // namespace

void v_notes_main_form(App& app) {
    // Without a client no screen opens; current_task_owner() has already told the user.
    if (const auto client = current_task_owner(app))
        TaskScreen(app, "v_notes_main_form", client).run();
}

void v_all_notes_main_form(App& app) {
    // The empty owner is what makes this the office's list.
    TaskScreen(app, "v_all_notes_main_form", {}).run();
}

} // namespace ksw
