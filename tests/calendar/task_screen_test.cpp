// The Things To Do screen of a client and of the office.
#include "calendar/calendar_fixture.h"
#include "data/marker_files.h"
#include "data/schema/full_day_daily.h"
#include "data/schema/tickler.h"
#include "data/standard_values.h"
#include "platform/tables/maintenance.h"

namespace ksw::testing {
namespace {

using namespace std::chrono_literals;

// Runs the Things To Do screen through a simulated user against a test office, then compares what
// the screen shows with the stored task rows. Tests add their rows before opening a form, because
// opening it is what carries tasks over, fills sort times and builds the list. v_notes_main_form
// lists the tasks of the current client, Adams, and v_all_notes_main_form those of the whole
// office. Prompts are met with user.answer in the order in which they appear.
class TaskScreen : public CalendarTest {
protected:
    TaskScreen() { user.go_to_client(adams); }

    /// The texts of the tasks in view.
    QStringList listed() {
        QStringList texts;
        // A line is made of parts joined by " | " with the date first, so part 1 of "03/15/2010 |
        // Photograph the scene" is the text of the task.
        for (const QString& line : user.lines())
            texts << line.section(" | ", 1, 1);
        return texts;
    }

    // Picks the rule by its comment and answers the first question. "Yes" counts from the date of
    // the task in view. "No" leads to a second question, about the rule's own trigger date, which
    // the caller has to answer.
    void start_tickler(const QString& comment, const QString& use_selected_date) {
        user.click("ticklers");
        user.double_click_line(comment);
        user.answer("use the DATE from this currently selected record", use_selected_date);
    }

    // Members are built in the order of declaration, so Baker is already in the office when the
    // driver below starts.
    const QString baker = office.add_client("Baker", "Bo");
    Driver user{office};
};

// "Carried" moves off 2 March because it is marked to carry and is not done. "Done" has the same
// mark but is finished, so it keeps its date. Within 12 March the sort key is extra1: empty comes
// before "0900", and that before "1300".
TEST_F(TaskScreen, ListsAClientsTasksByDateAndTimeAfterCarryingThemOver) {
    add_task(adams, march(12), "Late", {{notes::begin, "01:00pm"}, {notes::extra1, "1300"}});
    add_task(adams, march(12), "Early", {{notes::begin, "09:00am"}, {notes::extra1, "0900"}});
    add_task(adams, march(12), "Any time", {{notes::cal_combo, "Maiden, Ann"}});
    add_task(adams, march(2), "Carried", {{notes::carrytask, true}});
    add_task(adams, march(1), "Done", {{notes::carrytask, true}, {notes::doneyet, true}});
    add_task(baker, march(3), "Another's", {{notes::carrytask, true}});

    user.open(v_notes_main_form);
    EXPECT_THAT(listed(), ElementsAre("Done", "Carried", "Any time", "Early", "Late"));
    EXPECT_EQ(user.text("count"), "5");
    // The form opens on the carried task, not on the first line of the list.
    EXPECT_EQ(user.text(notes::line), "Carried");
    // Rows are in the order of adding, not of the list: 0 is "Late", which was given no name and
    // has the client's, and 2 is "Any time", whose own name is kept.
    EXPECT_EQ(office.rows(notes::table)[0][notes::cal_combo], "Adams, Ann");
    EXPECT_EQ(office.rows(notes::table)[2][notes::cal_combo], "Maiden, Ann");
    user.click_day(march(12));
    EXPECT_EQ(user.text(notes::line), "Any time");
    // A day without tasks leaves no current record, so the text box and Delete must be disabled,
    // or they would act on a task that is not in view.
    user.click_day(march(11));
    EXPECT_THAT(user.notices(), ElementsAre("No Tasks For This Date!"));
    EXPECT_FALSE(user.enabled(notes::line));
    EXPECT_FALSE(user.enabled("Delete"));
    user.click("Exit");

    user.open(v_all_notes_main_form);
    EXPECT_THAT(listed(), ElementsAre("Done", "Another's", "Carried", "Any time", "Early", "Late"));
    // Baker's task is marked to carry too, yet it still has 3 March: opening the form for Adams
    // carried over nothing of Baker's, and neither did opening the form for the office.
    EXPECT_EQ(stored_tasks().last(), "03/03 Another's");
}

TEST_F(TaskScreen, AddsATaskWithADateFromTheCalendar) {
    user.open(v_notes_main_form);
    user.click("Add");
    // Save appears with the first change, so an added task that was never touched offers nothing
    // to store.
    EXPECT_FALSE(user.has("Save"));
    user.keys("Depose the witness");
    // The focus is still in the text box here, so the double click must not fill in a date. Once
    // the date box has been clicked, the same gesture on 19 March does.
    user.double_click_day(march(18));
    EXPECT_EQ(user.text(notes::notedate), "");
    user.click(notes::notedate);
    user.double_click_day(march(19));
    EXPECT_TRUE(user.has("date_marker"));
    user.wait(3500ms);
    EXPECT_FALSE(user.has("date_marker"));

    user.pick(notes::begin, "01:00pm");
    user.pick(notes::end, "08:30am");
    user.answer("Your Begin Time Is Listed To Occur AFTER Your End Time. Not Allowed!");
    // An end equal to the begin is accepted. Just an earlier one is refused, as 08:30am was
    // against 01:00pm.
    user.pick(notes::end, "01:00pm");
    user.click("Save");
    user.answer("[Person Responsible] field can not be blank.");
    EXPECT_THAT(stored_tasks(), IsEmpty());
    user.pick(notes::person, "ALL");
    user.click("Save");

    EXPECT_THAT(stored_tasks(), ElementsAre("03/19 Depose the witness"));
    const Record task = office.rows(notes::table, adams).at(0);
    // Three fields are checked in one string: the sort time "1300" made from "01:00pm", the user's
    // initials "OM" and the client's name. None of them was typed.
    EXPECT_EQ(task[notes::extra1] + task[notes::who_input] + task[notes::cal_combo], "1300OMAdams, Ann");
    EXPECT_TRUE(task[notes::carrytask]);
    EXPECT_EQ(task[notes::original], march(10));
    EXPECT_EQ(user.text("count"), "1");
}

TEST_F(TaskScreen, SaveAndCancelFollowTheEditedTaskWhereverTheListHasMoved) {
    add_task(adams, march(10), "First");
    add_task(adams, march(11), "Second");
    user.open(v_notes_main_form);
    user.click("Add"); // Never touched, so never stored.
    user.click_line("First");
    user.type(notes::line, "Edited");
    // The list now stands on "Second" while the edit belongs to "First". Save has to write to the
    // edited row, and the initials below prove that the other row was left untouched.
    user.click_line("Second");
    user.click("Save");
    EXPECT_THAT(stored_tasks(), ElementsAre("03/10 Edited", "03/11 Second"));
    EXPECT_EQ(office.rows(notes::table)[0][notes::who_input], "OM");
    EXPECT_EQ(office.rows(notes::table)[1][notes::who_input], "");

    user.type(notes::line, "Regretted");
    // The same for Cancel: the edit is in "Second", the list has moved to the first task, and the
    // text that comes back is that of "Second".
    user.click_line("Edited");
    user.click("Cancel");
    EXPECT_THAT(listed(), ElementsAre("Edited", "Second"));

    user.type(notes::line, "Walked away");
    // Being idle this long closes the form. The unsaved text is dropped, not stored.
    user.wait(110min);
    EXPECT_NE(user.window_name(), "v_notes_main_form");
    EXPECT_THAT(stored_tasks(), ElementsAre("03/10 Edited", "03/11 Second"));
}

TEST_F(TaskScreen, ARefusedSaveKeepsTheTypingAndARefusedDeleteKeepsTheTask) {
    add_task(adams, march(10), "Call");
    user.open(v_notes_main_form);
    user.type(notes::line, "Mine");
    // Changes the stored row after the user has begun typing, so Save meets a row that differs
    // from the one the edit started from. It must neither overwrite "Theirs" nor lose "Mine".
    office.change(adams, {{notes::line, "Theirs"}});
    user.click("Save");
    user.answer("user");
    EXPECT_EQ(user.text(notes::line), "Mine");
    user.click("Cancel");

    tables::Cursor held = office.database.open(notes::table);
    // There is one task, so the new cursor stands on the row that the user will try to delete.
    // Without the lock the refusal below would prove nothing, hence the ASSERT.
    ASSERT_TRUE(held.lock_row());
    user.click("Delete");
    user.answer("Are You Sure You Want To Delete Selected Record?", "Yes");
    user.answer("user");
    EXPECT_THAT(listed(), ElementsAre("Theirs"));
    held.unlock();
    user.click("Delete");
    user.answer("Are You Sure", "Yes");
    EXPECT_THAT(stored_tasks(), IsEmpty());
    EXPECT_EQ(user.text("count"), "0");
}

TEST_F(TaskScreen, FillsTheSortTimesOnce) {
    add_task(baker, march(10), "Old", {{notes::begin, "11:30pm"}});
    // Taking the marker away makes the office look as if its sort times had never been filled. The
    // update then runs on opening, turns "11:30pm" into "2330" and sets the marker again. The row
    // is Baker's although Adams is current, so the update is not limited to one client.
    office.set_marker(marker::extra1_index, false);
    user.open(v_notes_main_form);
    user.answer("Necessary Update Taking Place...");
    EXPECT_EQ(office.stored(baker, notes::extra1), "2330");
    EXPECT_TRUE(has_marker(office.folder, marker::extra1_index));
}

// The rule adds 3 days. From the selected 11 March that gives Sunday 14 March, and from the
// accident date it gives Saturday 9 January. Neither moves to a weekday, unlike the tasks that are
// made automatically from an accident date.
TEST_F(TaskScreen, ATicklerByHandStaysOnTheWeekendAndLeavesAPendingEditAlone) {
    office.add_row({{tickler::tcomments, "After the crash"},
                    {tickler::triggerdte, "auto.accdate"},
                    {tickler::tremdate[1], 3},
                    {tickler::tact[1], "Saturday"}});
    add_task(adams, march(11), "Base");
    user.open(v_notes_main_form);
    user.type(notes::line, "Pending");
    start_tickler("After the crash", "Yes");
    EXPECT_FALSE(user.enabled("Show Full Day Detail View"));
    user.pick("Tickler Person", "ALL");
    user.click("Proceed");
    user.answer("Your Ticklers Have Been Added");
    EXPECT_EQ(user.text("ticklers"), "Select A Tickler For This Client");
    // The new task is stored and counted while "Pending" is still unsaved. The Cancel that follows
    // drops that text alone, so "Base" is found unchanged at the end.
    EXPECT_EQ(user.text("count"), "2");
    user.click("Cancel");
    user.click("Exit");

    user.open(v_all_notes_main_form);
    start_tickler("After the crash", "No");
    user.answer("using the Trigger Date previously set up", "Yes");
    user.click("Proceed");
    user.answer("Your Ticklers Have Been Added");
    EXPECT_THAT(stored_tasks(), ElementsAre("03/11 Base", "03/14 Saturday", "01/09 Saturday"));
    EXPECT_EQ(office.rows(notes::table, adams).at(1)[notes::person], "ALL");
    // A tickler started from the form of the whole office is filed under general_purpose_task, not
    // under the client of the selected line.
    EXPECT_EQ(office.rows(notes::table, general_purpose_task).size(), 1U);
}

// Both sources of a date fail: with no task listed there is no selected date, and the rule names
// no trigger field. After each refusal the screen must be usable again, so the second start and
// the check of Exit matter as much as the messages.
TEST_F(TaskScreen, ATicklerWithoutADateMakesNothing) {
    office.add_row(
        {{tickler::tcomments, "Unfinished"}, {tickler::tremdate[1], 3}, {tickler::tact[1], "Never"}});
    user.open(v_notes_main_form);
    start_tickler("Unfinished", "Yes");
    user.answer("Selected Date Field is Blank...Not Allowed!");
    start_tickler("Unfinished", "No");
    user.answer("using the Trigger Date previously set up", "Yes");
    user.click("Proceed");
    user.answer("Not enough Valid Information");
    EXPECT_TRUE(user.enabled("Exit"));
    EXPECT_THAT(stored_tasks(), IsEmpty());
}

TEST_F(TaskScreen, TheFullDayFollowsTheCalendarAndPrintsTheDayThatItShows) {
    add_task(adams, march(10), "Hearing", {{notes::begin, "09:00am"}});
    add_task(baker, march(10), "Lunch", {{notes::begin, "12:00pm"}, {notes::person, "ZZ"}});
    add_task(adams, march(15), "Next week");
    user.open(v_notes_main_form);
    user.click("Show Full Day Detail View");
    // The client's form leaves out Baker's task and also the client's name, which the form of the
    // whole office does show.
    EXPECT_THAT(user.text("schedule").toStdString(),
                AllOf(HasSubstr("Hearing"), Not(HasSubstr("Lunch")), Not(HasSubstr("Adams"))));
    user.click_day(march(11));
    EXPECT_TRUE(user.text("schedule").contains("No Appointments or Tasks Scheduled For Selected Day!"));
    user.click("Exit");

    // The printing table may be absent, so the full day view has to manage without it and printing
    // has to end with a filled one.
    tables::drop_table(office.database, full_day_daily::table);
    user.open(v_all_notes_main_form);
    user.click("Show Full Day Detail View");
    EXPECT_TRUE(user.text("schedule").contains("- Baker, Bo     10-0002"));
    user.pick("Select Person Responsible", "OM");
    // Moves the list to 15 March but not the schedule, which still shows 10 March. The report must
    // follow the schedule, and it keeps the choice of "OM", which leaves out the lunch of "ZZ".
    user.click_line("Next week");
    user.click("Print Index Report");
    // Printing twice must still leave one row in the table, so each report replaces the rows of
    // the one before.
    user.click("Print Index Report");
    EXPECT_THAT(last_printed(user),
                AllOf(HasSubstr("Wednesday -- 03/10/2010"), HasSubstr("Hearing"), Not(HasSubstr("Lunch"))));
    EXPECT_EQ(office.rows(full_day_daily::table).size(), 1U);
}

// Unlike the newer form, this one does not fill in the client's name on Save.
TEST_F(TaskScreen, TheEarlierFormStoresOnlyWhatWasTyped) {
    user.open(notes_main_form);
    user.click("Add");
    user.type(notes::line, "Plain");
    user.click("Save");
    EXPECT_EQ(office.stored(adams, notes::line), "Plain");
    EXPECT_EQ(office.stored(adams, notes::cal_combo), "");
}

} // namespace
} // namespace ksw::testing
