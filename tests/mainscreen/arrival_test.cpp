// The ways to another client, and what the screen shows there.
#include "data/client.h"
#include "data/file_names.h"
#include "data/schema/defends.h"
#include "mainscreen/main_road.h"
#include "mainscreen/parts/indicators.h"
#include "mainscreen/records/archive.h"
#include "mainscreen/records/case_number.h"
#include "mainscreen/records/client_rows.h"

namespace ksw::testing {
namespace {

using Arrival = MainRoad;

// Moves the main screen from client to client by buttons, menu filters, bookmarks, the passenger
// badge and other screens, and checks what happens on arrival. That covers row locks, missing
// rows, page frames, banners and the message at either end of the list. The fixture supplies the
// clients Adams and Baker, with the sample client after them in the order of names. Tests tell the
// client on the screen from what is stored, and is_free() tells whether a row can be locked by
// others. Case numbers and indicators are also tested by calling their functions directly. This
// helper gives the menu path to one bar of the status filter.
QStringList show(const char* bar) {
    return {"Utilities", "Show/Hide Open or Closed Cases (Current Status)", bar};
}

TEST_F(Arrival, PrevAndNextLockTheClientAndAMoveByAnotherScreenOnlyReleases) {
    Driver user(office);
    EXPECT_TRUE(is_free(adams));
    user.click("Prev. Client");
    user.answer("Beginning Of File Encountered...");
    // Even without a client to move to, the button locks the one on display.
    EXPECT_FALSE(is_free(adams));
    user.click("Next Client");
    EXPECT_TRUE(user.text("Text1").startsWith("Baker, Bob"));
    // The lock moves along with the screen: Adams is released as Baker is taken.
    EXPECT_TRUE(is_free(adams));
    EXPECT_FALSE(is_free(baker));

    // Moves the shared cursor as another screen would. The main screen follows, releases Baker and
    // takes no new lock.
    user.open([](App& app) { app.tables.auto_.last(); });
    EXPECT_TRUE(user.text("Text1").startsWith("Sample, Zavi"));
    EXPECT_TRUE(is_free(baker) && is_free(current(user)));
    user.click("Next Client");
    user.answer("End Of File Encountered...");
    EXPECT_EQ(current(user), office.sample_client_id());
}

TEST_F(Arrival, MissingRowsAreAddedOnce) {
    // Adds the main row alone, without its rows in auto2 and defends. Ames comes right after
    // Adams, so one step of the other run arrives there.
    office.add_row({{auto_::client_id, "2001010110:00:00"}, {auto_::clilname, "Ames"}});
    Driver user(office);
    SharedTables& mine = user.app().tables;
    Driver other(office);
    ASSERT_TRUE(go_to_client(mine.auto_, "2001010110:00:00"));
    // Must be checked before the other run moves. This run has then seen that the row is missing,
    // and the other adds it first.
    ASSERT_FALSE(mine.auto2.has_row());
    other.click("Next Client");
    // Succeeds by finding the other run's row and not by adding a second, as the counts below
    // show.
    EXPECT_TRUE(add_missing_row(mine, mine.auto2));
    EXPECT_TRUE(mine.auto2.has_row());
    EXPECT_EQ(office.rows(auto2::table, "2001010110:00:00").size(), 1U);
    EXPECT_EQ(office.rows(defends::table, "2001010110:00:00").size(), 1U);
}

TEST_F(Arrival, AnArchivedClientGetsNoNewRowAndKeepsTheCaseNumber) {
    Driver user(office);
    SharedTables& mine = user.app().tables;
    ASSERT_TRUE(go_to_client(mine.auto_, baker));
    // Archives Baker while this run still stands on the row, so the next call must notice that the
    // client is gone. Otherwise a row without a client would stay in defends.
    ASSERT_TRUE(archive_client(office.database, baker));
    EXPECT_FALSE(add_missing_row(mine, mine.defends));
    EXPECT_THAT(office.rows(defends::table, baker), IsEmpty());
    // The archived case still counts for the year, so its number is not given out again.
    EXPECT_EQ(next_case_number(mine, office.clock.today()), "10-0003");
}

TEST_F(Arrival, AWorkCompCaseHasItsOwnPagesAndGetsItsOlderClaimNumber) {
    // The w in the case number makes this a work comp case. Such a case takes its claim number
    // from the attorney field on arrival.
    office.change(baker, {{auto_::casenum, "10w0002"}, {auto2::attorney, "ADJ-77"}});
    Driver user(office);
    user.click("Next Client");
    EXPECT_TRUE(user.has("Pageframe2") && !user.has("Pageframe1"));
    EXPECT_EQ(office.stored(baker, auto_::cliclaimno), "ADJ-77");
    // Storing the claim number must not cost the lock that the step took.
    EXPECT_FALSE(is_free(baker));
    user.click("Prev. Client");
    EXPECT_TRUE(user.has("Pageframe1") && !user.has("Pageframe2"));
}

TEST_F(Arrival, TheIndicatorRules) {
    const QDate today = office.clock.today();
    Record client = office.rows(auto_::table, adams).at(0);
    struct Case {
        const char* status;
        // Empty means that the client has no statute date, which is not the same as 0, a date that
        // falls on today.
        std::optional<int> days_left;
        bool hourglass;
        const char* banner;
    };
    // The hourglass shows from 30 days before the date, so 30 gives true and 31 false, and it
    // stays on after the date has passed, even at -400. A settled case has none. Open, blank and
    // Litigate show no banner, the others their own status.
    for (const Case& one : std::vector<Case>{{"Open", 30, true, ""},
                                             {"Open", 31, false, ""},
                                             {"Open", {}, false, ""},
                                             {"", -400, true, ""},
                                             {"Litigate", 0, true, ""},
                                             {"Demand", 0, true, "Demand"},
                                             {"Settled", 0, false, "Settled"}}) {
        client.set(auto_::status, one.status);
        // An invalid date stands for a blank field.
        client.set(auto_::statute, one.days_left ? today.addDays(*one.days_left) : QDate());
        EXPECT_EQ(statute_is_near(client, today), one.hourglass) << one.status;
        EXPECT_EQ(status_banner(client), one.banner);
    }
    // Auto and blank types give no banner, two types are shortened to one word, and another type
    // is shown as it is.
    for (const auto& [type, banner] : std::map<QString, QString>{{"Auto | Work Comp", ""},
                                                                 {"", ""},
                                                                 {"Wrongful Death", "Death"},
                                                                 {"Product Liability", "Product"},
                                                                 {"Dog Bites", "Dog Bites"}}) {
        client.set(auto_::case_type, type);
        EXPECT_EQ(case_type_banner(client), banner);
    }
}

TEST_F(Arrival, TheBannersBlinkAndTheBadgeLeadsToTheDriver) {
    office.change(baker,
                  {{auto_::status, "Demand"}, {auto_::posincar, "N/A"}, {auto_::statute, QDate(2010, 4, 1)}});
    // Baker stands in Adams's passenger list, which is one of the things the badge uses to find
    // the driver.
    office.change(adams, {{auto_::pass_list, "Baker, Bob \r\nDOB = 01/01/1980"}});
    Driver user(office);
    user.click("Next Client");
    EXPECT_TRUE(user.has("status_banner") && !user.has("passenger_badge"));
    // The banner and the badge take turns, so each is looked for in its own phase of the blinking.
    user.wait(750ms);
    EXPECT_TRUE(!user.has("status_banner") && user.has("passenger_badge"));
    user.click("Image12");
    EXPECT_FALSE(user.has("Image12"));
    // Choosing the tab again brings back the picture that the click had hidden.
    user.tab("Client Info");
    EXPECT_TRUE(user.has("Image12"));

    user.click("passenger_badge");
    user.answer("Could not locate a Driver for this passenger.");
    // The name in the list was not enough. Once Adams has this accident date, the same click finds
    // the driver.
    office.change(adams, {{auto_::accdate, QDate(2009, 7, 1)}});
    user.click("passenger_badge");
    user.answer("Ann Adams    Case # 10-0001", "Yes");
    EXPECT_EQ(current(user), adams);
    user.wait(750ms);
    EXPECT_FALSE(user.has("status_banner") || user.has("passenger_badge") || user.has("Image12"));
}

TEST_F(Arrival, CaseNumbersCountTheYearAndSkipWhatIsTaken) {
    Driver user(office);
    const SharedTables& tables = user.app().tables;
    // Hides every client from this run's cursor. The numbering must not depend on the filter of
    // the screen.
    user.app().tables.auto_.set_filter([](const Row&) { return false; });
    office.change(baker, {{auto_::casenum, "10-0003a"}});
    // The next number would be 10-0003, but Baker's 10-0003a takes it in spite of the letter, so
    // the answer is 10-0004.
    EXPECT_EQ(next_case_number(tables, {2010, 3, 10}), "10-0004");
    EXPECT_EQ(next_case_number(tables, {2011, 1, 1}), "11-0001");
    tables::Cursor busy_year = office.database.open(auto_::table);
    // These clients have no case number and count by their intake date alone. One of the 2100 is
    // removed again, so 2099 remain and the next number is 11-2100.
    for (int client = 0; client < 2100; ++client) {
        busy_year.append();
        busy_year.set(auto_::dateofinte, QDate(2011, 12, 31));
    }
    ASSERT_TRUE(busy_year.commit());
    busy_year.remove();
    ASSERT_TRUE(busy_year.commit());
    EXPECT_EQ(next_case_number(tables, {2011, 1, 1}), "11-2100");
    // Each letter is handed out, stored and then skipped on the next call. After E there is none
    // left, and the result is empty.
    for (const char* letter : {"B", "C", "D", "E"}) {
        EXPECT_EQ(passenger_case_number(tables, "10-0003"), QString("10-0003") + letter);
        office.add_client("Baker", letter, {{auto_::casenum, QString("10-0003") + letter}});
    }
    EXPECT_EQ(passenger_case_number(tables, "10-0003"), std::nullopt);
}

TEST_F(Arrival, ABookmarkOutlastsTheRunAndRefusesInEditMode) {
    const QDir workstation = office.make_folder();
    {
        Driver user(office, {.workstation = workstation});
        user.click("Next Client");
        user.click("More Tab Choices");
        // Leaves Baker on another page, since a bookmark keeps the page as well as the client.
        user.click("Police Info.");
        EXPECT_FALSE(user.has("Pageframe5"));
        user.click(gold_pin);
        user.answer(QString(20, ' ') + "Baker, Bob");
    }
    // The first run has ended with its block, so this one can know the bookmark just from the
    // workstation folder.
    Driver user(office, {.workstation = workstation});
    // Starts an edit, which makes the jump below fail. The bookmark panel must close all the same.
    change(user, auto_::cliadd, "1 Elm St");
    user.click(blue_pin);
    user.double_click_line("Baker, Bob");
    user.answer("Please complete your edits before moving to another record!");
    EXPECT_FALSE(user.has("bookmark_panel"));
    user.click("Cancel");
    user.tab("Client Info");
    user.tab("12");
    user.click("Email Photos");
    user.click(blue_pin);
    user.double_click_line("Baker, Bob");
    EXPECT_EQ(current(user), baker);
    // The page that was in front when the bookmark was set, not the one just left.
    EXPECT_TRUE(user.tab_in_front("9"));
    // The jump leaves the photos' e-mail panel open, as a step to the next client does not.
    user.tab("Client Info");
    user.tab("12");
    EXPECT_TRUE(user.has("Copy photos now"));
    user.click("Prev. Client");
    EXPECT_FALSE(user.has("Copy photos now"));
}

TEST_F(Arrival, SampleDataBookmarksTheClientThatItLeaves) {
    Driver user(office);
    // The first visit leaves Adams and the other ten leave the sample itself. The list keeps ten
    // entries, so the oldest, Adams, drops out.
    for (int visit = 0; visit < 11; ++visit) {
        user.click("Sample Data");
        user.answer(visit == 0 ? "Adams, Ann" : "Sample, Zavi");
        EXPECT_EQ(current(user), office.sample_client_id());
    }
    user.click(blue_pin);
    EXPECT_EQ(user.lines(), QStringList(10, "Sample, Zavi"));

    // The sample is outside this group. The move ends with a message and stops at Baker, the last
    // client in view.
    user.app().tables.auto_.set_filter(in_open_group);
    user.click("Sample Data");
    user.answer("sample record");
    user.answer("End Of File Encountered...");
    EXPECT_EQ(current(user), baker);
}

TEST_F(Arrival, ADamagedBookmarkFileIsReportedAndTheRunGoesOn) {
    const QDir workstation = office.make_folder();
    // Must be written before the run starts, as the bookmarks are read then.
    write_file(WorkstationSettings(workstation.path()).bookmark_folder().filePath("ksw-bookmarks.mem"), "x");
    Driver user(office, {.workstation = workstation});
    user.answer("ksw-bookmarks.mem");
    user.click("Next Client");
    EXPECT_EQ(current(user), baker);
}

TEST_F(Arrival, TheTaskScreensReturnToTheClientAndLeaveNoLock) {
    Driver user(office);
    user.click("Next Client");
    user.click("Things To Do");
    user.click("client_tasks");
    EXPECT_EQ(user.window_name(), "v_notes_main_form");
    // Found through the main window because the task screen is in front at this point.
    const auto* shade = user.app().ui.main_window()->findChild<QWidget*>("Image10");
    EXPECT_TRUE(shade->isVisible());
    user.app().state.get_out_counter = 8'000'000;
    user.click("Exit");
    EXPECT_FALSE(shade->isVisible());
    EXPECT_EQ(current(user), baker);
    EXPECT_EQ(user.app().state.whereami, "DESKTOP");
    // The step to Baker had locked the row; coming back from the task screen must not leave that
    // lock.
    EXPECT_TRUE(is_free(baker));
}

TEST_F(Arrival, PrevAndNextKeepToTheStatusGroupAndSaveFindsTheSnapshotOfItsClient) {
    const QDate statute(2011, 7, 4);
    // Carter has the same statute date in both tables, and Adams has other dates. A save that
    // compared one client with the other's snapshot could take this for a change.
    const QString carter = office.add_client("Carter", "Cy",
                                             {{auto_::status, "Settled"},
                                              {auto_::accdate, QDate(2009, 8, 3)},
                                              {auto_::statute, statute},
                                              {auto2::statutex, statute}});
    const QString dunn = office.add_client("Dunn", "Di");
    office.change(baker, {{auto_::status, "Settled"}});
    Driver user(office);
    user.menu(show("2. Show - OPEN - cases only"));
    // Adams and Dunn are open. Baker and Carter lie between them by name, and the buttons must
    // step over both.
    user.answer("You currently have 2 records that meet desired criteria!  ");
    EXPECT_EQ(current(user), adams);
    user.click("Next Client");
    EXPECT_EQ(current(user), dunn);
    user.click("Next Client");
    user.answer("End Of File Encountered...");
    EXPECT_EQ(current(user), dunn);
    user.click("Prev. Client");
    EXPECT_EQ(current(user), adams);

    // The sample is settled too.
    user.menu(show("5. Show - SETTLED - cases only"));
    user.answer("You currently have 3 records");
    EXPECT_EQ(current(user), baker);
    user.click("Next Client");
    EXPECT_EQ(current(user), carter);
    change(user, auto_::cliadd, "1 Elm St");
    user.click("Save");
    // Moves from Carter to Adams by the menu, not by a step, and the next save must still use a
    // snapshot of Adams.
    user.menu(show("2. Show - OPEN - cases only"));
    user.answer("records");
    change(user, auto_::cliadd, "2 Elm St");
    user.click("Save");
    // An address is no reason for a task, so a row here would mean that a save saw changes that
    // nobody made.
    EXPECT_THAT(tasks(carter), IsEmpty());
    EXPECT_THAT(tasks(adams), IsEmpty());
    EXPECT_EQ(office.stored(adams, auto_::cliadd), "2 Elm St");
}

} // namespace
} // namespace ksw::testing
