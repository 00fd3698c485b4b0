// The reminder, the reports on tasks and statutes, and the two checks of the task table.
#include "calendar/calendar_fixture.h"
#include "data/standard_values.h"
#include "mainscreen/records/archive.h"

namespace ksw::testing {
namespace {

using namespace std::chrono_literals;

// Plants tasks and statute dates in the tables, runs a report or check as a user would, and reads
// the result from the window, the printed PDF or the stored rows. `settled` is a second client
// whose status keeps him out when only open cases are shown, which tells the reports that follow
// that filter from the checks that ignore it. Tests of the reminder must start their driver with
// `before_reminder`, since the question that `start_reminder` answers is asked during the start.
class TaskReports : public CalendarTest {
protected:
    // Sets the filter on the client table of the running program, so it lasts for that session
    // only and changes nothing in the folder.
    static void show_open_cases_only(Driver& user) {
        user.open([](App& app) {
            app.tables.auto_.set_filter([](const Row& row) { return row[auto_::status] == "Open"; });
        });
    }

    static void start_reminder(Driver& user) { user.answer("Do You Want To Review", "Yes"); }

    const Start before_reminder{.until = Until::reminder_question};
    const QString settled =
        office.add_client("Baker", "Bo", {{auto_::status, "Settled"}, {auto_::statute, march(12)}});
};

TEST_F(TaskReports, TheReminderCarriesEveryonesTasksOverAndClosesByItself) {
    // Carried over are tasks that are marked for it, not done and due before today, whoever they
    // belong to. The last three each miss one of these conditions and keep their dates.
    add_task(settled, march(9), "Carried", {{notes::carrytask, true}, {notes::person, "omx"}});
    add_task(general_purpose_task, march(1), "General", {{notes::carrytask, true}, {notes::person, "ZZ"}});
    add_task(adams, march(9), "Done", {{notes::carrytask, true}, {notes::doneyet, true}});
    add_task(adams, march(9), "Stays");
    add_task(adams, march(11), "Tomorrow", {{notes::carrytask, true}});
    Driver user(office, before_reminder);
    start_reminder(user);
    user.wait(1s);
    EXPECT_EQ(user.window_name(), "report_preview");
    EXPECT_THAT(stored_tasks(),
                ElementsAre("03/10 Carried", "03/10 General", "03/09 Done", "03/09 Stays", "03/11 Tomorrow"));
    // The reminder's work table lies in the workstation's own folder, not in the office's; it
    // holds two rows, as many as there are tasks now dated today.
    tables::Database desk(user.app().workstation.install_folder().filesystemAbsolutePath());
    EXPECT_EQ(desk.open("tempnotes").count(), 2);
    user.click("Close");
    EXPECT_TRUE(user.has("Proceed to Main Program"));
    // No button is clicked: the window has to go away by itself.
    user.wait(89s);
    EXPECT_NE(user.window_name(), "v_chk_notes");
}

TEST_F(TaskReports, ViewAllRunsTheCheckFirstAndThenWaits) {
    add_task(adams, march(9), "Another's", {{notes::carrytask, true}, {notes::person, "ZZ"}});
    add_task(adams, march(10), "Mine, but done", {{notes::doneyet, true}});
    Driver user(office, before_reminder);
    start_reminder(user);
    // Clicked without waiting for the check to start by itself. The other person's task is carried
    // to today, but the user's own is done, so there is nothing for "You".
    user.click("View All");
    user.answer("No Activities Found for You on this Date");
    user.click("Close");
    // Far longer than the wait after which the reminder closed in the test above; "View All" must
    // have stopped that.
    user.wait(5min);
    EXPECT_EQ(user.window_name(), "v_chk_notes");
    EXPECT_FALSE(user.has("View All"));

    // With every task of Adams done, nothing is left for anyone either, and the second message
    // follows the first.
    office.change(adams, {{notes::doneyet, true}});
    Driver second(office, before_reminder);
    start_reminder(second);
    second.wait(1s);
    second.answer("No Activities Found for You");
    second.answer("No Activities Found for Anyone on this Date");
}

TEST_F(TaskReports, ATaskReportKeepsToItsDatesPersonAndClient) {
    // The range runs from the 10th to the 17th with both ends included. The tasks of the 9th and
    // the 18th both begin with "Too ", so one search proves that neither was printed.
    add_task(adams, march(9), "Too early");
    add_task(adams, march(17), "Last day",
             {{notes::person, "abc"}, {notes::extra1, "2330"}, {notes::com[4], "Bring the file"}});
    add_task(adams, march(18), "Too late");
    add_task(settled, march(10), "First day");
    Driver user(office);
    // Sending the report closes the criteria window, so each call needs that window opened anew.
    const auto print = [&](const QString& initials) {
        user.click("To: a week later");
        user.click("Print Detailed Report");
        user.type("Restrict Report To This Person's Initials", initials);
        user.click("Click Here To Send Report To The Printer");
        EXPECT_NE(user.window_name(), "v_thingstodocriteria");
        return last_printed(user);
    };
    user.menu({"Reports", "Things To Do Reports / Calendar"});
    EXPECT_THAT(print(""), AllOf(HasSubstr("Date Range : 03/10/2010...03/17/2010"), HasSubstr("First day"),
                                 HasSubstr("Bring the file"), Not(HasSubstr("Too "))));
    user.menu({"Reports", "Things To Do Reports / Calendar"});
    // "ab" finds the task of "abc": the beginning of the initials is enough. The other task
    // belongs to "OM".
    EXPECT_THAT(print("ab"), AllOf(HasSubstr("Last day"), Not(HasSubstr("First day"))));
    user.go_to_client(settled);
    user.open(v_notes_main_form);
    user.click("Print Report (for above client only)");
    // No initials are given, so only the choice of the current client keeps Adams's task out.
    EXPECT_THAT(print(""), AllOf(HasSubstr("First day"), Not(HasSubstr("Last day"))));
}

TEST_F(TaskReports, TheStatuteReportIsInDateOrderUnderTheStatusFilter) {
    // Of four statutes, the 18th is past the range and the settled case of the 12th is hidden by
    // the filter. Young was added after Adams but comes first by date.
    office.change(adams, {{auto_::statute, march(17)}});
    office.add_client("Young", "Yu", {{auto_::statute, march(10)}});
    office.add_client("Later", "Lee", {{auto_::statute, march(18)}});
    Driver user(office);
    show_open_cases_only(user);
    user.go_to_client(adams);
    user.menu({"Reports", "Statute Report"});
    user.click("To: a week later");
    user.click("Click Here To Send Report To The Printer");
    EXPECT_THAT(last_printed(user), ::testing::ContainsRegex("Young.*Adams.*Cases listed: 2"));
    // "To" is still the 17th, so the range is empty. That must print a sentence and not fail.
    user.enter("From", "03/19/2010");
    user.click("Click Here To Send Report To The Printer");
    EXPECT_THAT(last_printed(user), HasSubstr("No case meets these criteria."));
    user.click("Exit");
    // The report runs through the client table and has to return to the client who was shown
    // before.
    EXPECT_EQ(user.app().tables[auto_::client_id], adams);
}

TEST_F(TaskReports, DuplicateStatutesShowTheSecondTaskAndAreOnlyCalledPrintedWhenTheyWere) {
    add_task(adams, march(1), statute_task);
    // Stored as 20, 5, 30, so the second in stored order is the 5th; in date order it would be the
    // 20th. The listing below expects 03/05.
    for (const int day : {20, 5, 30})
        add_task(settled, march(day), "Statute Of Limitation (tolled)");
    for (const int day : {7, 8})
        add_task("gone", march(day), statute_task);
    Driver user(office);
    show_open_cases_only(user);
    user.menu({"Reports", "Check for Duplicate Statutes (Important! Do this regularly)"});
    // A cancelled print still fills the window, but the message about the printer must not follow;
    // the empty `message` below checks that.
    user.printer.set_outcome(reportwriter::PrintStatus::cancelled);
    user.click("Print");
    user.answer("Updating window complete.");
    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(user.text("listing").simplified(),
              settled + " 03/05/2010 Statute Of Limitation (tolled) Baker, Bo "
                        "gone 03/08/2010 Statute Of Limitation ************** Client Not Found");

    user.printer.set_outcome(reportwriter::PrintStatus::printed);
    user.click("Print");
    user.answer("Updating window complete.");
    user.answer("Your report has been sent to the printer!");
    // The paper gives the plain statute text, without the "(tolled)" that the window shows.
    EXPECT_THAT(last_printed(user), HasSubstr("03/05/2010 Statute Of Limitation Baker, Bo"));
}

TEST_F(TaskReports, OnlyTasksOfClientsWhoAreGoneAreRemovedAndNeverInArchiveMode) {
    add_task("zz gone", march(1), "Orphan");
    // Part of a client's key must not pass for the client, so this task counts as an orphan.
    add_task(adams.left(8), march(2), "Half a key");
    add_task(settled, march(3), "Settled");
    add_task(general_purpose_task, march(4), "General");
    const QString closed = office.add_client("Closed", "Case");
    add_task(closed, march(5), "Archived");
    complete_archive_folder(office.database);
    ASSERT_TRUE(archive_client(office.database, closed));
    Driver user(office);
    // Shows the archived cases. The living clients are then not the ones in view, and a deletion
    // would take their tasks for orphans, so it is refused.
    user.open([](App& app) { app.tables.openfile(app.state.qm_recno, true); });
    user.menu({"Utilities", "Delete Orphaned 'Things To Do'"});
    user.click("Delete Orphaned Records");
    user.answer("cannot be removed while the archived cases are shown");
    user.click("Exit");

    user.open([](App& app) { app.tables.openfile(app.state.qm_recno, false); });
    // Hides the settled client, whose task must survive all the same: being filtered out is not
    // being gone.
    show_open_cases_only(user);
    user.open(v_del_orphan_notes);
    user.click("Proceed with Scan");
    // Three lines have no client among the current cases, yet only two tasks are deleted: the
    // archived client's task is among those that stay.
    EXPECT_EQ(user.text("listing").count("Client Not Found"), 3);
    user.click("Delete Orphaned Records");
    user.answer("Are You Sure You Want To Delete Your Orphaned Records?", "Yes");
    EXPECT_EQ(user.message(), "Number of Orphaned Records Deleted =          2");
    user.answer("Number of");
    EXPECT_EQ(user.text("listing").count("Record Removed from List"), 2);
    EXPECT_THAT(stored_tasks(), ElementsAre("03/03 Settled", "03/04 General", "03/05 Archived"));
}

} // namespace
} // namespace ksw::testing
