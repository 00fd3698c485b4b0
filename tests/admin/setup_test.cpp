// Users, rights, the master password and the office's own texts.
#include "admin/admin.h"
#include "correspondence/envelopes/envelope.h"
#include "data/file_names.h"
#include "data/marker_files.h"
#include "data/schema/settings.h"
#include "data/schema/usesys.h"
#include "shell/gates.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw {
namespace {

using namespace std::chrono_literals;
using testing::Driver;
using testing::Office;
using testing::Until;

// Plays several users of one office against the same data folder and checks that what one of them
// saves in a setup window governs the others without a new login. `office` is declared before
// `boss` because the driver is built on it. Further drivers made in the tests are sessions of
// their own that share only the folder, so the tests compare windows on one side with stored rows
// or another session's answers on the other.
class Setup : public ::testing::Test {
protected:
    void open_users() {
        boss.menu({"Utilities", "Workforce & Passwords Setup"});
        boss.give_password(Office::master_password);
    }

    Office office;
    Driver boss{office};
};

TEST_F(Setup, ANewUserLogsInAndMeetsEachRightAtBothLevels) {
    open_users();
    boss.click("Add");
    boss.answer("Go to last (empty) row");
    boss.keys("nf");
    boss.enter("User / Job Description", "Nora Fenwick/Clerk");
    // Five letters are typed but four count: the line below shows four asterisks, and Nora logs in
    // with the first four.
    boss.enter("To Enter Prog.", "qzxwv");
    boss.enter("To Delete Client", "y");
    boss.enter("Extra Security", "jq77");
    EXPECT_EQ(boss.lines().last(), "nf | Nora Fenwick/Clerk | **** | * |  | ****");
    // Looks through the raw bytes of the table, so a password stored as plain capitals would show
    // up here.
    EXPECT_FALSE(read_file(office.folder.filePath("usesys.dbf")).contains("QZXW"));

    // The users window is still open and nothing was clicked to save, so this login also proves
    // that each field is stored as it is left.
    Driver nora(office, {.user = "Nora Fenwick/Clerk", .password = "qzxw"});
    EXPECT_EQ(nora.app().state.comp_user, "NF");
    EXPECT_EQ(*nora.ask(delete_gate), true);
    // The money right was left blank above. The gate asks its user something first, so its result
    // can be read only after the message is answered.
    const auto money = nora.ask(money_gate);
    nora.answer("You do not have permission");
    EXPECT_EQ(*money, false);
    nora.menu({"Utilities", "User Definable Screen Setup"});
    nora.give_password("jq77");
    EXPECT_EQ(nora.window_name(), "v_status");
    nora.click("Cancel");

    boss.click("Go");
    EXPECT_TRUE(boss.sees("Highest Protection"));
    // The second "Select" is the medium level, kept as the absence of the marker file. Nora's
    // running session must follow at once: the same gate now opens without the right, and the
    // setup window no longer asks for her extra password.
    boss.click({"Select", 2});
    EXPECT_FALSE(has_marker(office.folder, marker::chklet));
    EXPECT_EQ(*nora.ask(money_gate), true);
    nora.menu({"Utilities", "User Definable Screen Setup"});
    EXPECT_EQ(nora.window_name(), "v_status");
    nora.click("Cancel");

    // Choosing the medium level again changes nothing and says nothing; the highest level holds at once.
    boss.click("Go");
    EXPECT_TRUE(boss.sees("Medium Protection"));
    boss.click({"Select", 2});
    EXPECT_EQ(boss.window_name(), "v_userinput");
    EXPECT_FALSE(has_marker(office.folder, marker::chklet));
    boss.click("Go");
    boss.click({"Select", 1});
    EXPECT_TRUE(has_marker(office.folder, marker::chklet));
    const auto asked = nora.ask(money_gate);
    nora.answer("You do not have permission to complete this function!");
    EXPECT_EQ(*asked, false);
}

TEST_F(Setup, HalfEditingAHiddenPasswordDoesNotReplaceIt) {
    open_users();
    boss.click("To Enter Prog.");
    boss.press(Qt::Key_End);
    boss.press(Qt::Key_Backspace);
    // The field shows asterisks. Backspace removes the last one and "x" follows the rest, so the
    // text is part mask and part password; the tab leaves the field and sets off the check.
    boss.keys("x\t");
    EXPECT_THAT(boss.notices(),
                ::testing::Contains("Please type the whole password anew, without an asterisk."));
    boss.press(Qt::Key_Escape);
    boss.click("Exit");
    // A new login with the driver's default user and password still works, so the stored password
    // was not touched.
    EXPECT_FALSE(Driver(office).has_ended());
}

TEST_F(Setup, OnlyOtherUsersCanBeDeletedAndOnlyAfterTwoQuestions) {
    office.add_user("Paul Ridley/Paralegal", "PR");
    open_users();
    boss.click("Delete");
    boss.answer("You may NOT delete your OWN record.");
    boss.click_line("Paul Ridley");
    for (const char* last_answer : {"No", "Yes"}) {
        // Checked before each deletion: on the second pass it proves that "No" at the last
        // question left both rows in place.
        EXPECT_EQ(office.rows(usesys::table).size(), 2U);
        boss.click("Delete");
        boss.answer("DELETE selected User", "Yes");
        boss.answer("LAST CHANCE!", last_answer);
    }
    EXPECT_EQ(office.rows(usesys::table).size(), 1U);

    boss.wait(27min);
    EXPECT_FALSE(boss.ui().in_modal_window());
    // The deletion moved through the user table; the session must be back on the row of its own
    // user.
    EXPECT_EQ(boss.app().tables[usesys::users_init], Office::user_initials);
}

TEST_F(Setup, AChangedMasterPasswordHoldsAtOnceForASecondUser) {
    // Logged in before the change, so this session would show a master password remembered from
    // its start.
    Driver colleague(office);
    boss.menu({"Utilities", "Change Supervisor Password"});
    boss.give_password(Office::master_password);
    boss.keys("ab");
    boss.click("Save");
    boss.answer("Invalid Input. Process Aborted!");
    // The blank counts as one of the four characters. The colleague types the letters as capitals
    // and is let in, so case makes no difference.
    boss.type("Please type in your 4 character Master Password here:", "a bc");
    boss.click("Save");

    colleague.menu({"Utilities", "Change Supervisor Password"});
    colleague.give_password(Office::master_password);
    colleague.answer("Invalid MASTER Password!");
    colleague.menu({"Utilities", "Change Supervisor Password"});
    colleague.give_password("A BC");
    EXPECT_TRUE(colleague.sees("called \"TALC\""));
}

TEST_F(Setup, TheOfficeFormRefusesOddCharactersAndReturnsToTheLogin) {
    Driver newcomer(office, {.until = Until::login});
    newcomer.click("Enter Your Office Information");
    newcomer.answer("Are You Sure You Are Ready", "Yes");
    newcomer.enter("Full Office Name", "O'Neil & Co");
    // The message quotes the apostrophe alone; the ampersand in the same name is not among the
    // characters it lists.
    newcomer.answer("in your entered text :\"'\"   \n\n");
    newcomer.enter("Full Office Name", "Neil and Co.");
    newcomer.type(settings::reg_city, "Reno");
    // Three small letters go in and "NV" is stored: the state is cut to two characters and put in
    // capitals.
    newcomer.type(settings::reg_state, "nvx");
    newcomer.type(settings::reg_zip, "89501");
    newcomer.click("Save");

    const Record stored = office.rows(settings::table).front();
    EXPECT_EQ(stored[settings::reg_line1] + '/' + stored[settings::reg_state], "Neil and Co./NV");
    // The envelopes' return address follows the town typed here, not the one a new folder starts with.
    EXPECT_EQ(office_address(stored)[2], "Reno, NV 89501");
    EXPECT_EQ(newcomer.window_name(), "v_getpass");
}

TEST_F(Setup, FieldLabelsStoreOnlyWhatChangedAndReportAClash) {
    boss.open(v_status);
    boss.type(settings::stat_lbl[11], "Mediation");
    EXPECT_FALSE(boss.app().state.edit_mode);
    // Another user's write while the window is open. Saving all captions would put the old text
    // back over it; saving only the changed one keeps both.
    ASSERT_TRUE(office.database.open(settings::table).write(settings::stat_lbl[1], "Theirs"));
    boss.click({"Save", 1});
    EXPECT_EQ(boss.app().tables[settings::stat_lbl[11]], "Mediation");
    EXPECT_EQ(office.rows(settings::table).front()[settings::stat_lbl[1]], "Theirs");

    boss.open(v_status);
    boss.type(settings::stat_lbl[1], "Mine");
    // This time both sides change the same caption after the window has read it, so the save has
    // to report the clash instead of choosing a winner.
    ASSERT_TRUE(office.database.open(settings::table).write(settings::stat_lbl[1], "Theirs again"));
    boss.click({"Save", 1});
    boss.answer("Another user has changed \"Caption 1\" since it was shown to you.");
    // The refused text stays in the field, so the user does not have to type it again.
    EXPECT_EQ(boss.text(settings::stat_lbl[1]), "Mine");
}

} // namespace
} // namespace ksw
