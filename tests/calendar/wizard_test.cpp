// The Ticklers Setup.
#include "calendar/calendar_fixture.h"
#include "data/file_names.h"
#include "data/schema/tickler.h"
#include "data/tort_days.h"
#include "shell/edit_mode.h"

namespace ksw::testing {
namespace {

// Takes a user through the Ticklers Setup, from the day counts to the rules that make tasks out of
// a client's dates. The constructor opens the setup by menu and password, so a test begins at its
// first question. add_rule pages forward to the rules and adds one, and last_rule reads the stored
// row, which shows what has reached the table before Save and after it.
class Wizard : public CalendarTest {
protected:
    Wizard() {
        user.menu({"Utilities", "Ticklers Setup"});
        user.give_password(Office::master_password);
    }

    // The first "Yes" opens the day counts, the next button saves them and goes on, and the last
    // "Yes" answers the question that follows. Tests that come this way have therefore stored day
    // counts too.
    void turn_to_page_4() {
        for (const char* button : {"Yes", "Save & Proceed To Automatic Tickler Setup", "Yes"})
            user.click(button);
    }

    // The row is in the table as soon as this returns, before its code is entered or Save is
    // clicked.
    void add_rule() {
        turn_to_page_4();
        user.click("Proceed To Setup");
        user.click("Add");
        user.answer("Enter (up to 3 chars for code)");
    }

    // New rules are appended, so the last row is the one from add_rule and the shipped ones stand
    // before it.
    Record last_rule() { return office.rows(tickler::table).back(); }

    Driver user{office};
};

TEST_F(Wizard, WritesTheDayCountsOnlyOnSave) {
    user.click("Yes");
    EXPECT_TRUE(has_tort_days(office.folder));
    // The years follow the box as it is typed: the default of 700 days gives 700 / 365 = 1.92, and
    // 365 days give 1.00.
    EXPECT_TRUE(user.sees("1.92 year(s)"));
    user.enter("1. Enter number of days from Accident Date", "365");
    EXPECT_TRUE(user.sees("1.00 year(s)"));
    user.click("Cancel - Make No Changes");
    EXPECT_EQ(read_tort_days(office.folder), TortDays());
    // Opening the page provides counts to read, but they are the defaults. They become the
    // office's own with the first Save, not with Cancel.
    EXPECT_FALSE(has_office_tort_days(office.folder));

    user.open(v_tickler_wizard_form);
    user.click("Yes");
    user.enter("2. Enter number of days if Govt. Entity", "-5");
    user.click("Save & Exit");
    user.answer("A number of days cannot be negative.");
    // Zero is a valid count, and just negative ones are refused. The two boxes that were not
    // touched keep 700 and 150.
    user.enter("2. Enter number of days if Govt. Entity", "0");
    EXPECT_TRUE(user.sees("0.19 year(s)"));
    user.click("Save & Exit");
    EXPECT_EQ(read_tort_days(office.folder), (TortDays{700, 0, 150}));
    EXPECT_TRUE(has_office_tort_days(office.folder));
}

TEST_F(Wizard, LostCountsOfTheOfficeAreAskedForAgainAndNotReplacedByTheDefaults) {
    write_tort_days(office.folder, {365, 180, 150});
    // The office had saved its own counts and then lost one file. Falling back on 700 days would
    // silently give wrong dates, so reading throws until somebody enters the counts again.
    remove_file(office.folder.filePath("tort.mem"));
    user.click("Yes");
    user.answer("tort.mem is missing");
    EXPECT_FALSE(has_tort_days(office.folder));
    EXPECT_THAT([&] { read_tort_days(office.folder); },
                ::testing::ThrowsMessage<tables::Error>(HasSubstr("missing")));

    user.enter("1. Enter number of days from Accident Date", "365");
    user.enter("2. Enter number of days if Govt. Entity", "180");
    user.click("Save & Exit");
    EXPECT_EQ(read_tort_days(office.folder), (TortDays{365, 180, 150}));
}

TEST_F(Wizard, StoresTheFirstSlotAndTheTriggerOnlyOnSave) {
    add_rule();
    user.click("Save Tickler Now");
    user.answer("No value entered for Tickler Code.");
    user.enter(tickler::tremcode1, "bd");
    user.click("Save Tickler Now");
    user.answer("No value entered for at least Reminder Date 1.");
    user.enter("Reminder Date 1", "-7");
    user.enter("Reminder Date 3", "-120");
    user.click_line("auto.dob");
    // The code is stored at once, in capitals. The joined string is no longer than "BD" because
    // the trigger picked in the list is still empty in the table.
    EXPECT_EQ(last_rule()[tickler::tremcode1] + last_rule()[tickler::triggerdte], "BD");
    EXPECT_EQ(last_rule()[tickler::tremdate[1]], 0);
    // The third reminder is stored as it is entered, while the first stays 0 until Save. A rule
    // without its first reminder or trigger makes no tasks, so a half-finished one stays idle.
    EXPECT_EQ(last_rule()[tickler::tremdate[3]], -120);

    EXPECT_TRUE(user.has("unsaved"));
    user.click("Save Tickler Now");
    user.answer("Your changes have been saved.");
    EXPECT_FALSE(user.has("unsaved"));
    EXPECT_EQ(last_rule()[tickler::triggerdte], "auto.dob");
    EXPECT_EQ(last_rule()[tickler::tremdate[1]], -7);

    user.click_line("Warnings ahead of the statute date");
    // Moving to another rule must refill the boxes and also move the second list to that rule's
    // trigger.
    EXPECT_EQ(user.text("Reminder Date 1"), "-90");
    EXPECT_TRUE(user.current_line(2).contains("auto.statute"));
}

TEST_F(Wizard, ANewRuleReachesTheCalendarTheReminderAndTheReport) {
    add_rule();
    user.enter(tickler::tremcode1, "acc");
    user.click_line("auto.accdate");
    user.enter("Reminder Date 1", "5");
    user.enter("Activity 1", "Photograph the scene");
    user.click("Save Tickler Now");
    user.answer("Your changes have been saved.");
    user.click("Exit");

    user.go_to_client(adams);
    user.open([](App& app) {
        ASSERT_TRUE(turn_off_controls_mainscr(app));
        // The accident date is set directly in the table behind the open page, which must first be
        // put into editing for Save to be available.
        app.tables.set(auto_::accdate, march(8));
    });
    user.click("Save");
    user.click("Things To Do");
    user.click("GO");
    // 8 March and 5 days is Saturday 13 March, and a task made automatically moves on to the
    // Monday.
    EXPECT_TRUE(user.current_line().startsWith("03/15/2010 | Photograph the scene")); // From the Saturday.
    user.click("Exit");

    office.clock.set({march(15), {8, 0}});
    // A second run of the program, started on the day of the task and stopped at the reminder's
    // question, so the task is read from what the first run stored.
    Driver on_monday(office, {.until = Until::reminder_question});
    on_monday.answer("Do You Want To Review", "Yes");
    on_monday.wait(std::chrono::seconds(1));
    on_monday.answer("No Activities Found for You"); // Nobody is responsible yet.
    EXPECT_EQ(on_monday.window_name(), "report_preview");
    on_monday.click("Close");
    on_monday.click("Proceed to Main Program");
    on_monday.menu({"Reports", "Things To Do Reports / Calendar"});
    on_monday.click("Print Report Including Client's Name");
    on_monday.click("Click Here To Send Report To The Printer");
    EXPECT_THAT(last_printed(on_monday), HasSubstr("Photograph the scene Adams, Ann"));
}

TEST_F(Wizard, DeletesARuleOnlyAfterTwoYeses) {
    const std::size_t shipped = office.rows(tickler::table).size();
    add_rule();
    for (const char* last_answer : {"No", "Yes"}) {
        // Checked at the start of both rounds: in the second it proves that "No" to the last
        // question kept the rule, although the first question had been answered "Yes".
        EXPECT_EQ(office.rows(tickler::table).size(), shipped + 1);
        user.click("Del");
        user.answer("Are You Sure", "Yes");
        user.answer("LAST CHANCE!", last_answer);
    }
    EXPECT_EQ(office.rows(tickler::table).size(), shipped);
    EXPECT_EQ(user.current_line(), user.lines().first());
}

TEST_F(Wizard, ExportsTheRules) {
    turn_to_page_4();
    user.click("Yes");
    // value(0) gives an empty string if no file was opened, so the test fails at the check of the
    // name instead of reading past the end of the list.
    const QString file = user.desktop.opened.value(0);
    EXPECT_TRUE(file.contains("temp_tickler_"));
    EXPECT_THAT(pdf_text(file), HasSubstr("-90 days Statute runs in 90 days"));
}

} // namespace
} // namespace ksw::testing
