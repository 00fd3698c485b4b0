// Reminder codes, and the older reports on tasks and cases.
#include "calendar/calendar.h"
#include "data/client.h"
#include "data/file_names.h"
#include "data/schema/notes.h"
#include "legacy/modules/case_fixture.h"
#include "legacy/modules/reports/task_criteria.h"
#include "legacy/modules/tasks/reminder_code.h"
#include "platform/fields/code_page.h"
#include "support/windows/printed.h"

namespace ksw::testing {
namespace {

// Runs the older reminder setup, tickler and report modules the way a user would, with clicks and
// typed text. Each test opens a module with run(), handles its messages, and then checks the rows
// of the notes table, the saved codes or the text of a printed report. A code passes through two
// modules: remsetup saves it as a .rem file in the office folder, and ticklers turns that file
// into tasks for the client. The helpers share the office, the user and the client id of the base
// fixture, so the order of clicks within a test matters.
class OlderTasks : public OlderCaseTest {
protected:
    // Takes the file from the office folder and stops after Return, so the caller still has to
    // answer the message that follows.
    void apply(const QString& file, const QString& initials) {
        user.click("Proceed");
        user.pick_path(office.folder.filePath(file));
        user.keys(initials);
        user.press(Qt::Key_Return);
    }
    // Reads the newest job, so a report must have been printed before the call.
    std::string printed() { return pdf_text(user.printer.jobs().back().file); }
    // The client's key as tasks hold it in cal_combo: built from the stored row and turned back
    // from the code page into text.
    QString key() { return from_code_page(name_key(office.rows(auto_::table, id).at(0))); }

    const QDate today = office.clock.today();
};

TEST_F(OlderTasks, ACodeIsSetUpAppliedAndShownOnTheCurrentTaskScreen) {
    run("remsetup");
    EXPECT_FALSE(user.enabled("mticknum1"));
    user.click("Create/Modify");
    // The picked folder is not the office's, yet the ticklers module finds lien.rem in the office
    // folder below. Just the file name counts.
    user.pick_path(office.make_folder().filePath("lien.rem"));
    user.pick("Calculate Dates From This Starting Date", "Accident Date");
    user.enter("mticknum1", "68");
    user.enter("mticknote1", "Send the lien");
    // This activity has a number of days but no note, so it makes no task: three are entered and
    // two rows are expected.
    user.enter("mticknum2", "5");
    user.enter("mticknum3", "65");
    user.type("mticknote3", "Call the clinic");
    user.click("Save");
    user.click("Cancel");

    run("ticklers");
    apply("lien.rem", "");
    user.answer("Process Completed...");
    user.click("Cancel");
    const std::vector<Record> tasks = office.rows(notes::table, id);
    ASSERT_EQ(tasks.size(), 2);
    // The 68 days are counted from January 4, 2010, and the date stays on the weekend. The 65 days
    // of the other task end three days earlier, on March 10.
    EXPECT_EQ(tasks[0][notes::notedate], QDate(2010, 3, 13)) << "a Saturday";
    EXPECT_EQ(tasks[0][notes::original], tasks[0][notes::notedate]);
    // No initials were typed in apply(), and the task then goes to STAFF.
    EXPECT_EQ(tasks[0][notes::person], "STAFF");
    EXPECT_EQ(tasks[0][notes::cal_combo], key());
    EXPECT_TRUE(tasks[0][notes::carrytask]);
    user.open(v_notes_main_form);
    EXPECT_TRUE(user.sees("Call the clinic"));
}

TEST_F(OlderTasks, ABlankDateAMissingFileAndADamagedOneMakeNoTask) {
    ReminderCode{"suit", "Filed Suit", {{{1, "Serve"}}}}.write(office.folder);
    run("ticklers");
    apply("suit.rem", "om");
    user.answer("Filed Suit Field In Client's File Is Blank");

    const QString elsewhere = office.make_folder().filePath("other.rem");
    // The copy exists, but its name is unknown in the office folder, so the module reports it as
    // not found.
    copy_file(office.folder.filePath("suit.rem"), elsewhere);
    user.click("Proceed");
    user.pick_path(elsewhere);
    user.answer("Specified Tickler File Not Found.");

    // This starting date cannot be used, and the message names the file. Together with the two
    // refusals above it must leave the notes table without a row for the client.
    ReminderCode{"bad", "today()", {{{1, "Serve"}}}}.write(office.folder);
    user.click("Proceed");
    user.pick_path(office.folder.filePath("bad.rem"));
    user.answer("bad.rem");
    EXPECT_TRUE(office.rows(notes::table, id).empty());
}

TEST_F(OlderTasks, SetupLoadsACodeAndSavesItUnderSafeNamesOnly) {
    ReminderCode{"FIRST", "Statute Date", {{{30, "Serve"}}}}.write(office.folder);
    run("remsetup");
    user.click("Create/Modify");
    // Picked in lower case although written as FIRST; its note must still load once Tab leaves the
    // field.
    user.pick_path(office.folder.filePath("first.rem"));
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.text("mticknote1"), "Serve");
    // A path that leads out of the folder, a name with a blank and a Windows device name are each
    // refused.
    for (const char* code : {"../up", "a b", "con"}) {
        user.click("mtickcode");
        // Clicking the field opens the file choice, which has to be closed before a name can be
        // typed.
        user.click("Cancel");
        user.keys(code);
        user.click("Save");
        user.answer("Nothing Was Saved.");
    }
    user.click("mtickcode");
    // No such file exists yet. The activities loaded from FIRST are saved under the new name, so
    // its 30 days turn up in second.rem and FIRST.rem stays.
    user.pick_path(office.folder.filePath("second.rem"));
    user.click("Save");
    EXPECT_THAT(office.folder.entryList({"*.rem"}), ElementsAre("FIRST.rem", "second.rem"));
    EXPECT_EQ(ReminderCode::read(office.folder, "second")->activities[0].mticknum, 30);
}

TEST_F(OlderTasks, ADamagedCodeCanBeReplacedAndDaysMayCountBackwards) {
    // Written with an unusable start and no activities. Setup reports the file, but goes on and
    // lets the user fill it in again.
    ReminderCode{"early", "today()"}.write(office.folder);
    run("remsetup");
    user.click("Create/Modify");
    user.pick_path(office.folder.filePath("early.rem"));
    user.press(Qt::Key_Tab);
    user.answer("early.rem");
    user.enter("mticknum1", "-7");
    user.enter("mticknote1", "Look again");
    user.click("Save");
    user.click("Cancel");
    run("ticklers");
    apply("early.rem", "om");
    user.answer("Process Completed...");
    // No start was picked in setup, and the days count from today: -7 gives a task dated a week
    // ago.
    EXPECT_EQ(office.rows(notes::table, id).at(0)[notes::notedate], today.addDays(-7));
}

TEST_F(OlderTasks, EachCriterionRestrictsOnlyWhenFilledIn) {
    // Returns nothing because ASSERT_TRUE needs a void function. The fields in more are set last
    // and so win over the two set first.
    const auto add = [&](const char* line, int days, std::initializer_list<FieldValue> more) {
        tables::Cursor task = office.database.open(notes::table);
        task.append();
        set_fields(task, {{notes::line, line}, {notes::notedate, today.addDays(days)}});
        set_fields(task, more);
        ASSERT_TRUE(task.commit());
    };
    // The tasks are added from the latest date to the earliest, so the expected #a#b#c also proves
    // that the view sorts them.
    add("#c", 2, {{notes::client_id, id}, {notes::cal_combo, "Adams, Ann"}, {notes::person, "PRX"}});
    // Has no client id and can be found for the client by its key alone, in whatever case that is
    // written.
    add("#b", 1, {{notes::cal_combo, key().toLower()}, {notes::person, "pr"}, {notes::doneyet, true}});
    // Shares the key but carries another client's id, so a search for this client must pass it
    // over.
    add("#a", 0,
        {{notes::client_id, "namesake"}, {notes::cal_combo, key()}, {notes::com[3], "call adjuster"}});
    // Each case fills in few criteria and lists the tasks left. PR finds pr but not PRX, so
    // initials match whole and without regard to case. A first day without a last day restricts
    // nothing. The word is found in a further line of the note despite its capitals and trailing
    // blank.
    const std::pair<OlderTaskCriteria, const char*> cases[] = {
        {{}, "#a#b#c"},
        {{.days = {today, today.addDays(1)}}, "#a#b"},
        {{.days = {today.addDays(2), {}}}, "#a#b#c"},
        {{.crit_person = "PR"}, "#b"},
        {{.crit_doneyet = "Y"}, "#b"},
        {{.crit_doneyet = "N", .crit_combo = key(), .client_id = id}, "#c"},
        {{.crit_combo = key(), .client_id = id}, "#b#c"},
        {{.crit_word = "ADJUSTER "}, "#a"}};
    for (const auto& [criteria, expected] : cases) {
        tables::Cursor tasks = office.database.open(notes::table);
        tasks.set_view(criteria.view());
        QString found;
        // Tasks without the mark add nothing, so rows that the test did not make cannot disturb
        // the result.
        for (const Row& task : tasks)
            found += task[notes::line].startsWith('#') ? task[notes::line] : "";
        EXPECT_EQ(found, expected);
    }
}

TEST_F(OlderTasks, TheChosenReportIsPrintedForTheChosenClient) {
    office.add_row(
        {{notes::client_id, id}, {notes::cal_combo, key()}, {notes::line, "Hers"}, {notes::com[3], "Third"}});
    office.add_row({{notes::client_id, "other"}, {notes::notedate, today}, {notes::line, "Another's"}});
    run("notepop");
    user.double_click_line("Detailed Report");
    user.enter("Start Date", "03/01/2010");
    EXPECT_EQ(user.text("End Date"), "03/01/2010");
    user.enter("Done Yet ?", "x");
    user.answer("Valid Choices Are 'Y' / 'N' or a Space");
    // Clears the dates as well. The task Hers has no date and could not be in the report if the
    // range still applied.
    user.click("Blank All Fields");
    user.click("Browse Clients");
    user.press(Qt::Key_Escape);
    user.type("Send Report To Screen or Printer (S/P)", "p");
    user.click("Proceed");
    EXPECT_THAT(printed(), AllOf(HasSubstr("Hers"), HasSubstr("Third"), HasSubstr("Adams, Ann"),
                                 Not(HasSubstr("Another"))));
    EXPECT_FALSE(user.ui().in_modal_window());
}

TEST_F(OlderTasks, TheCaseReportTakesOpenLiterallyAndDropsAnEarlierLegend) {
    office.change(id, {{auto2::handledby, "Joseph"}});
    // Joan fits "jo" but the status is Litigate, which this report does not count as open.
    office.add_client("Baker", "Bo", {{auto2::handledby, "Joan"}, {auto_::status, "Litigate"}});
    // Marjorie has "jo" in the middle, while the criterion must match from the start of the name.
    office.add_client("Cole", "Cy", {{auto2::handledby, "Marjorie"}});
    // Left over from another report; it must not be printed on this one.
    user.app().state.date_range_legend = "Earlier legend";
    run("criteria");
    user.enter("Assigned To", "jo");
    user.pick("Status Of Case", "Open");
    user.type("Send Report To Screen or Printer (S/P)", "p");
    user.click("Proceed");
    EXPECT_THAT(printed(), AllOf(HasSubstr("Adams"), Not(HasSubstr("Baker")), Not(HasSubstr("Cole")),
                                 Not(HasSubstr("Earlier"))));
}

} // namespace
} // namespace ksw::testing
