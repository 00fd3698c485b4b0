// The menu's commands on the current client, through the real menu.
#include "data/marker_files.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "data/schema/comments.h"
#include "data/schema/defends.h"
#include "data/schema/expenses.h"
#include "data/schema/items_rec.h"
#include "data/schema/offices.h"
#include "data/schema/pass.h"
#include "shell/edit_mode.h"
#include "support/driver/driver.h"
#include "support/windows/printed.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using namespace std::chrono_literals;

// Picks the commands of the real menu for the current client and follows their questions to the
// end. The fixture sets up one office with three clients and a run that starts on the first of
// them. Each test changes the tables or the client on display, chooses a command and checks what
// was stored, printed or shown. Several tests first filter the clients by status or let a second
// user hold a row, since the commands must respect both. The constants and show() are paths
// through the menu, from the top bar down.
const QStringList delete_client{"File", "Delete A Client"};
const QStringList mass_update{"Utilities", "Mass Update Comments DBF"};
const QStringList portfolio{"Reports", "Print Client Portfolio / Indexing Report"};

// The caller passes the whole text of the bar, whose spacing differs from one to the next.
QStringList show(const char* bar) {
    return {"Utilities", "Show/Hide Open or Closed Cases (Current Status)", bar};
}

// The order of the members matters: the office must exist before its clients, and the clients
// before the run that opens on them.
struct MenuCommands : ::testing::Test {
    QString current_client() { return user.app().tables[auto_::client_id]; }
    // Stops after the second confirmation, because the message that comes next depends on whether
    // the row could be deleted.
    void confirm_deletion() {
        user.menu(delete_client);
        user.give_password(Office::password);
        user.answer("Are You Sure You Want To DELETE Displayed Client", "Yes");
        user.answer("This Is your LAST CHANCE!", "Yes");
    }
    // Takes the newest job and folds its white space, so a check need not know where the page
    // breaks its lines.
    QString printed_text(const QString& report) {
        user.menu({"Reports", report});
        user.answer("Do you wish to send this report to the printer?", "Yes");
        return QString::fromStdString(pdf_text(user.printer.jobs().at(user.printer.jobs().size() - 1).file))
            .simplified();
    }

    Office office;
    // Dropped belongs to the group that the menu calls rejected.
    const QString adams = office.add_client("Adams", "Ann", {{auto_::status, "Dropped"}});
    // Litigate has a filter of its own and also counts as open, so Baker and Clark make up the
    // open cases.
    const QString baker = office.add_client("Baker", "Bo", {{auto_::status, "Litigate"}});
    const QString clark = office.add_client("Clark", "Cy");
    Driver user{office};
};

TEST_F(MenuCommands, DeleteRemovesAllOfTheClientsRowsAndNobodyElses) {
    // Baker gets two rows in each table to show that more than the first is deleted. Clark's and
    // the blank ones must stay.
    for (const QString& id : {baker, baker, clark, QString()}) {
        for (const Text& key : {pass::client_id, clidocs::client_id, defends::client_id, comments::client_id,
                                items_rec::client_id, expenses::client_id})
            office.add_row({{key, id}});
    }
    user.go_to_client(baker);
    confirm_deletion();
    user.answer("Client Has Been Deleted From Records!");

    for (const char* table : {"auto", "auto2", "pass", "clidocs", "defends", "comments", "items_rec"}) {
        EXPECT_EQ(office.rows(table, baker).size(), 0U) << table;
        EXPECT_EQ(office.rows(table, clark).size(), 1U) << table;
    }
    // Expenses are kept when their client is deleted.
    EXPECT_EQ(office.rows("expenses", baker).size(), 2U);
    EXPECT_THAT(user.app().state.comboname_display.toStdString(), ::testing::StartsWith("Adams, Ann"));

    // Takes away the key of the client now on display. Deleting by a blank key would sweep up rows
    // that belong to nobody.
    office.change(adams, {{auto_::client_id, ""}});
    confirm_deletion();
    user.answer("Client Has Been Deleted");
    EXPECT_EQ(office.rows("pass", "").size(), 1U) << "A client without a key does not own the detached rows.";
}

TEST_F(MenuCommands, DeleteSparesTheSampleAndAClientThatAnotherUserHolds) {
    Driver other(office);
    // The other run starts editing Adams and so holds the row that this run is about to delete.
    ASSERT_EQ(*other.ask(turn_off_controls_mainscr), true);
    confirm_deletion();
    // The refusal comes after the password and both confirmations, not before them.
    user.answer("The client has NOT been deleted.");

    user.go_to_client(baker);
    user.menu(delete_client);
    user.give_password(Office::password);
    user.answer("Are You Sure", "Yes");
    // The first Yes does not bind: No at the second question still keeps the client.
    user.answer("LAST CHANCE", "No");

    // This name is taken for the sample, and the command refuses at once without asking for the
    // password.
    user.go_to_client(office.add_client("Samples", "Zavi", {{auto_::climname, "Brindle"}}));
    user.menu(delete_client);
    user.answer("you may not Delete our Sample Record.");
    // Three clients of the fixture, the office's own sample and the one added here: none has been
    // deleted.
    EXPECT_EQ(office.rows("auto").size(), 5U);
    EXPECT_EQ(office.rows("auto2").size(), 5U);
}

TEST_F(MenuCommands, DeletingTheLastClientOfAGroupLeavesAnEmptyScreenThatStoresNothing) {
    user.menu(show("4. Show  - LITIGATE -  cases only"));
    // Baker is the one client in the group, so the deletion leaves nothing to show.
    user.answer("You currently have 1 records");
    user.go_to_client(baker);
    confirm_deletion();
    user.answer("Client Has Been Deleted From Records!");
    EXPECT_EQ(user.text("Text1"), "");
    EXPECT_FALSE(user.enabled(auto_::casenum));
    user.click("Next Client");
    user.answer("End Of File Encountered...");
    user.click("Add New Client");
    // Declining must store nothing, although the screen has no client to return to.
    user.answer("Are You Sure You Want To ADD A New Client At This Time?", "No");
    EXPECT_EQ(current_client(), "");
    // Four clients less Baker. A blank row stored from the empty screen would make it four again.
    EXPECT_EQ(office.rows("auto").size(), 3U);
    EXPECT_EQ(office.rows("auto2").size(), 3U);
}

TEST_F(MenuCommands, NothingLeavesAClientThatIsBeingEdited) {
    user.go_to_client(clark);
    ASSERT_EQ(*user.ask(turn_off_controls_mainscr), true);
    // Each of these commands would leave the client on display, so an open edit stops them before
    // they ask anything.
    for (const QStringList& command : {delete_client, mass_update, show("1. Show - ALL CASES -")}) {
        user.menu(command);
        user.answer("Please complete your edits before moving to another record!");
    }
    EXPECT_EQ(current_client(), clark);
}

TEST_F(MenuCommands, AStatusFilterCountsMarksAndShowsItsFirstClient) {
    const auto all = show("1. Show - ALL CASES -");
    const auto open = show("2. Show - OPEN - cases only");
    user.menu(show("6. Show - REJECTED - cases only"));
    user.answer("You currently have 1 records that meet desired criteria!");
    EXPECT_EQ(current_client(), adams);

    user.menu(open);
    user.answer("You currently have 2 records");
    EXPECT_EQ(current_client(), baker);
    EXPECT_TRUE(user.menu_item(open).isChecked());

    user.menu(show("7. Show - DEMAND -  cases only"));
    user.answer("You do not have ANY records that meet desired criteria.");
    // An empty group is not shown. The filter falls back to all cases, the three clients and the
    // sample, and the check mark moves with it.
    EXPECT_EQ(user.app().tables.auto_.count(), 4);
    EXPECT_TRUE(user.menu_item(all).isChecked() && !user.menu_item(open).isChecked());
}

TEST_F(MenuCommands, MassUpdateHeadsTheNotebooksInViewOnceOrNotAtAll) {
    // Baker has a notebook with text while Clark has none, so the update must both extend a row
    // and add one.
    office.add_row({{comments::client_id, baker}, {comments::comments, "Called."}});
    user.menu(show("2. Show - OPEN - cases only"));
    user.answer("2 records");
    office.set_marker(marker::massnote);
    {
        tables::Cursor held = office.database.open(comments::table);
        // Holds Baker's notebook as another user would. The update must then give up as a whole,
        // which is why Clark has no row either.
        ASSERT_TRUE(held.last() && held.lock_row());
        user.menu(mass_update);
        user.answer("Nothing was saved");
        EXPECT_EQ(office.rows("comments", clark).size(), 0U);
    }
    // The failed try kept the marker file, so this one can run. Success uses it up, and a third
    // try finds it missing.
    user.menu(mass_update);
    user.answer("Process Completed");
    user.menu(mass_update);
    user.answer("Required File Does Not Exist");

    // The heading goes before the old text on a line of its own. A notebook made by the update
    // holds the heading alone.
    EXPECT_EQ(office.stored(baker, comments::comments),
              "Notes for :Baker, Bo     Client ID#:" + baker + "\r\nCalled.");
    EXPECT_EQ(office.stored(clark, comments::comments), "Notes for :Clark, Cy     Client ID#:" + clark);
    // Adams is outside the open group and gets no heading.
    EXPECT_EQ(office.rows("comments", adams).size(), 0U);
    EXPECT_EQ(current_client(), baker);
}

TEST_F(MenuCommands, ALocationIsStoredHoweverTheListIsClosed) {
    user.menu({"Utilities", "Office Location Setup"});
    user.give_password(Office::master_password);
    // Adds a row to the list, which the keys then fill. This first list is closed with Ctrl+W and
    // the second by its window, and both names must be stored.
    user.press(Qt::CTRL | Qt::Key_Y);
    user.keys("Harbor");
    user.press(Qt::CTRL | Qt::Key_W);

    user.app().state.get_out_counter = 1;
    // The master password is not asked for a second time in the same run.
    user.menu({"Utilities", "Office Location Setup"});
    user.press(Qt::CTRL | Qt::Key_Y);
    user.keys("Valley");
    user.close_window();

    QStringList names;
    for (const Record& row : office.rows(offices::table))
        names << row[offices::office_loc];
    EXPECT_EQ(names, QStringList({"Main Office", "Harbor", "Valley"}));
    EXPECT_EQ(user.app().state.get_out_counter, 0);
}

TEST_F(MenuCommands, ThePortfolioPrintsSixPagesWithOneFlushOrShowsThemOneByOne) {
    office.set_marker(marker::flush_printer);
    // Each of the six pages is a job of its own, and each must name the client.
    user.menu(portfolio);
    user.answer("to the printer?", "Yes");
    ASSERT_EQ(user.printer.jobs().size(), 6U);
    for (const auto& job : user.printer.jobs())
        EXPECT_THAT(pdf_text(job.file), ::testing::HasSubstr("Adams, Ann")) << job.layout.toStdString();

    user.menu(portfolio);
    user.answer("to the printer?", "No");
    user.answer("it contains up to six pages.");
    // The first page is already open when the question comes. Yes opens the second and No ends the
    // report, which makes two files.
    for (const char* go_on : {"Yes", "No"}) {
        user.wait(3s);
        user.answer("Do you wish to go on to next page of report.", go_on);
    }
    EXPECT_EQ(user.desktop.opened.size(), 2);
    // Six printed pages gave one flush, and the pages shown on the screen added none.
    EXPECT_EQ(user.printer.flushes(), 1);
}

TEST_F(MenuCommands, TheSummaryNamesThoseOfTheFirstFivePassengersWhoHaveAName) {
    // The blank name uses up one of the five places. Four passengers are therefore printed, and
    // Sixth does not move up.
    for (const char* name : {"One", "", "Three", "Four", "Five", "Sixth"}) {
        office.add_row({{pass::client_id, adams},
                        {pass::passlname, name},
                        {pass::passfname, "Pat"},
                        {pass::passdob, QDate(1980, 5, 6)},
                        {pass::passcity, "Dover"}});
    }
    const QString summary = printed_text("Print 1 Page Case Summary For Currently Selected Client");
    EXPECT_EQ(summary.count(", Pat DOB: 05/06/1980 SOC SEC #: Dr Lic : Dover, Phone :"), 4)
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("Five") && !summary.contains("Sixth"));
}

TEST_F(MenuCommands, TheChecklistReportNeedsAChecklist) {
    const QString report = "Items Received / Exhibits Received Report";
    user.menu({"Reports", report});
    user.answer("There have been no entries made (yet) for this client");
    // The report prints an item with its place in the list, so index 18 appears as 18 before the
    // text and the initials.
    office.add_row({{items_rec::client_id, adams},
                    {items_rec::itemdesc[18], "X-rays"},
                    {items_rec::item_int[18], "OM"}});
    EXPECT_TRUE(printed_text(report).contains("18 X-rays OM"));
}

} // namespace
} // namespace ksw::testing
