// Telephone messages: privacy, the delete password and the printouts.
#include "correspondence/fixture.h"
#include "data/schema/tele.h"
#include "platform/tables/maintenance.h"
#include "support/windows/spooler.h"

namespace ksw::testing {
namespace {

// Checks which telephone messages a user may see in the window, the pick list and the printouts,
// and how deleting and editing behave. The fixture starts with an empty message table and adds Ann
// Lee, who owns the private messages. The tests add their rows first and then open the window,
// mostly as somebody else, because what it opens on depends on the rows present. Ages are counted
// back from the office's clock.
class Telephone : public ::testing::Test {
protected:
    Telephone() {
        tables::empty_table(office.database, tele::table);
        office.add_user("Ann Lee", "AL");
    }

    // days_ago counts back from today, so 9 is nine days earlier. An empty private_to leaves the
    // message open to everybody.
    void add(const QString& caller, const QString& for_whom, int days_ago, const QString& private_to = {}) {
        office.add_row({{tele::caller, caller},
                        {tele::callwasfor, for_whom},
                        {tele::call_date, office.clock.today().addDays(-days_ago)},
                        {tele::keeprivate, private_to}});
    }
    // Hidden and visible rows alternate, so a step from one visible message to the other crosses a
    // hidden one, and the first row of the table is hidden too. The tests rely on this order.
    void add_messages() {
        add("Hidden First", "AA", 0, "Ann Lee");
        add("Early", "BB", 9);
        add("Hidden Second", "CC", 0, "Ann Lee");
        add("Today", "OM", 0);
    }
    static void open(Driver& user) { user.menu({"Telephone"}); }
    static QString shown(Driver& user) { return user.text(tele::caller); }

    Office office;
};

TEST_F(Telephone, AMessageMadePrivateIsShownToItsOwnerAlone) {
    add("Public", "AA", 3);
    office.add_user("Ann Leeds", "LS");
    Driver taker(office, {.user = "Ann Leeds"});
    open(taker);
    taker.answer("No Telephone Messages Found For You Today!");
    taker.click("Add");
    taker.type(tele::caller, "Secret");
    taker.pick("person_selector", "Ann Lee");
    taker.click("Save");
    const Record stored = office.rows(tele::table).back();
    // AL, the initials of the chosen person, and LS, those of the taker, joined.
    EXPECT_EQ(stored[tele::callwasfor] + stored[tele::whotookcal], "ALLS");
    EXPECT_EQ(shown(taker), "Public");

    // The taker's name begins with the owner's.
    for (const bool by_escape : {false, true}) {
        // Browse does list the private message, so the refusal comes on leaving the list, by
        // Escape as well as by Return.
        taker.click("Browse");
        taker.click_line("Secret");
        taker.press(by_escape ? Qt::Key_Escape : Qt::Key_Return);
        taker.answer("Marked As Private.  Not Allowed!");
        EXPECT_EQ(shown(taker), "Public");
    }

    Driver owner(office, {.user = "Ann Lee"});
    open(owner);
    EXPECT_EQ(shown(owner), "Secret");
}

TEST_F(Telephone, PrevAndNextPassOverPrivateMessages) {
    add_messages();
    Driver user(office);
    open(user);
    QStringList seen{shown(user)};
    // The first Prev passes over Hidden Second to Early; the next finds just a hidden row and
    // stays, with a notice. Next goes to Today and then to a blank window past the end, where Edit
    // brings the same notice and Prev returns to Today.
    for (const char* button : {"Prev", "Prev", "Next", "Next", "Edit", "Prev"}) {
        user.click(button);
        seen << shown(user);
    }
    EXPECT_THAT(seen, ElementsAre("Today", "Early", "Early", "Today", "", "", "Today"));
    EXPECT_THAT(user.notices(), ElementsAre("Top of file.", "End of file.", "End of file."));
}

TEST_F(Telephone, WithoutAMessageForTodayThePickListOpensOnTheOldestThatTheUserMaySee) {
    struct Message {
        const char* caller;
        const char* for_whom;
        int days_ago;
        const char* private_to = "";
    };
    // In the first case today's messages are for AA and OMA, neither of which is OM, so the list
    // opens on Oldest, 5 days old, and not on Newer. In the second the private rows do not count,
    // although one is older and one is from today.
    const struct {
        std::vector<Message> messages;
        const char* first;
    } cases[] = {
        // Longer initials are somebody else's.
        {{{"Other", "AA", 0}, {"Newer", "OM", 1}, {"Oldest", "OM", 5}, {"Longer initials", "OMA", 0}},
         "Oldest"},
        // A message made private to somebody else is never the first.
        {{{"Secret oldest", "OM", 9, "Ann Lee"}, {"Older", "OM", 5}, {"Secret today", "OM", 0, "Ann Lee"}},
         "Older"},
    };
    for (const auto& [messages, first] : cases) {
        // The cases share one office, so the rows of the case before must go first.
        tables::empty_table(office.database, tele::table);
        for (const Message& message : messages)
            add(message.caller, message.for_whom, message.days_ago, message.private_to);
        Driver user(office);
        open(user);
        user.answer("No Telephone Messages Found For You Today!");
        EXPECT_EQ(user.window_title(), "Locate Record");
        user.press(Qt::Key_Return);
        EXPECT_EQ(shown(user), first);
    }
}

TEST_F(Telephone, DeletingAsksForThePasswordUntilItWasGivenOnce) {
    add_messages();
    Driver user(office);
    open(user);
    user.click("Prev");
    user.click("Delete");
    user.keys("WRONG\n");
    user.answer("You are not authorized");
    user.click("Delete");
    // The password is typed in lower case and still accepted. The next Delete goes straight to its
    // confirmation.
    user.keys(QString(Office::telephone_delete_password).toLower() + '\n');
    user.answer("Delete This Record", "Yes");
    EXPECT_EQ(shown(user), "Today");
    user.click("Delete");
    user.answer("Delete This Record", "Yes");
    EXPECT_EQ(shown(user), "");
    // The two rows left are the private ones, which Prev and Next pass over.
    EXPECT_EQ(office.rows(tele::table).size(), 2);
}

TEST_F(Telephone, TheMenuStaysGreyThroughARolodexAndAnEditKeepsTheWindow) {
    add_messages();
    Driver user(office);
    open(user);
    user.menu({"Utilities", "Rolodex Setup"});
    user.click("Edit");
    user.click("Cancel");
    user.click("Exit");
    // Closing the rolodex must hand the place back to the telephone window, whose menu entry stays
    // disabled until that window itself has closed.
    EXPECT_EQ(user.app().state.whereami, "TELE");
    EXPECT_FALSE(user.menu_enabled({"Telephone"}));

    user.click("edit_btn");
    // Drops the notices gathered so far, so the two expected below come from closing the window
    // and from going to the main window during an edit.
    user.notices();
    user.close_window();
    user.perform([&] { user.ui().main_window()->activateWindow(); });
    EXPECT_THAT(user.notices(), ElementsAre("Please finish your edits.", "Please finish your edits."));
    EXPECT_EQ(user.ui().top_window()->objectName(), "v_tele");
    user.press(Qt::Key_Escape);
    user.close_window();
    EXPECT_EQ(user.app().state.whereami, "DESKTOP");
    EXPECT_TRUE(user.menu_enabled({"Telephone"}));
}

TEST_F(Telephone, PrintoutsLeaveOutPrivateMessages) {
    add_messages();
    Driver user(office);
    const auto printed = [&] { return pdf_text(user.printer.jobs().back().file); };
    open(user);
    user.click("Prev");
    user.click("Print report using criteria selection");
    user.click("Click Here To Send Report To The Printer");
    EXPECT_THAT(printed(), ::testing::AllOf(HasSubstr("03/10/10 OM Today"), Not(HasSubstr("Early"))));
    // Early is 9 days old, so one week back is not enough. Two clicks move the start from 03/10 to
    // 02/24, before its date of 03/01.
    user.click("From: a week earlier");
    user.click("From: a week earlier");
    user.click("Click Here To Send Report To The Printer");
    EXPECT_THAT(printed(), ::testing::AllOf(HasSubstr("Early"), Not(HasSubstr("Hidden"))));
    user.click("Exit");

    // The private message is one of the two. The number starts again at 1 whenever the window comes back.
    user.click("Print this singular record");
    user.type("Include Next (How Many) Records?", "3");
    // Sends the event that a window gets when its activation changes, without depending on the
    // desktop for it.
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(user.window(), &activation);
    EXPECT_EQ(user.text("Include Next (How Many) Records?"), "1");
    // Two records from Early are Early and Hidden Second. The hidden one uses up its place, so
    // Today must not be printed instead.
    user.type("Include Next (How Many) Records?", "2");
    user.click("Proceed");
    EXPECT_THAT(printed(),
                ::testing::AllOf(HasSubstr("Early"), Not(HasSubstr("Hidden")), Not(HasSubstr("Today"))));
    EXPECT_EQ(shown(user), "Early");
}

TEST_F(Telephone, TheReportGoesThroughThePrinterDialogInLandscape) {
    PdfQueue queue;
    if (const QString reason = queue.unusable(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    add_messages();
    // Declared before the driver, which is given a pointer to it, so that it is destroyed after
    // the driver.
    reportwriter::SystemPrinter printer;
    Driver user(office, {.printer = &printer});
    open(user);
    user.click("Prev");
    user.click("Print report using criteria selection");
    // Notes the files already in the queue, so that the new print can be told from them.
    const QStringList before = queue.files("tele");
    user.click("Click Here To Send Report To The Printer");
    user.click("Print");
    const QTemporaryDir scratch;
    const std::vector<Sheet> sheets = queue.finished("tele", scratch.filePath("page"), before);
    ASSERT_EQ(sheets.size(), 1U);
    EXPECT_TRUE(sheets[0].is_on({612, 792})) << ::testing::PrintToString(sheets[0]);
    EXPECT_TRUE(sheets[0].reads_landscape()) << ::testing::PrintToString(sheets[0]);
}

} // namespace
} // namespace ksw::testing
