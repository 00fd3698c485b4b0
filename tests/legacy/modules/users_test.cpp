// The older users screens, login and terminal lock.
#include "data/marker_files.h"
#include "data/passwords.h"
#include "data/schema/auto.h"
#include "legacy/modules/office_modules.h"
#include "shell/dialogs.h"
#include "support/driver/driver.h"
#include "support/windows/printed.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Checks the older users screens, the older login and the terminal lock against a real office
// folder. A Driver starts the program in a given module and plays the user, while stored() and
// has_password() look at the table through a cursor of their own. Thus the tests compare what the
// screen shows with what was saved. Several tests run two Drivers, or a Driver and a separate
// cursor, on the same office to act as two users at once.
class OlderUsers : public ::testing::Test {
protected:
    // Opens a new cursor at each call, so it sees saved values and not those still on the screen.
    // After a deletion the cursor may stand on no row, which has_row() tells.
    tables::Cursor stored(RecordNumber number) {
        tables::Cursor user = office.database.open(usesys::table);
        user.go(number);
        return user;
    }
    // Both conditions are needed: the field must hold its masked form, and the password must pass
    // the check with the office's settings.
    bool has_password(RecordNumber number, const Text& field, const QString& password) {
        const tables::Cursor user = stored(number);
        return user[field] == masked_password(user, field) &&
               check_password(user, field, password, OfficeSettings(office.folder));
    }

    Office office;
    // Needs the office, which must therefore be declared first. Ann comes after the office's own
    // user, which has record 1.
    const RecordNumber ann = office.add_user("Ann Lee", "AL", {.enter_prog = "ANNS"});
};

TEST_F(OlderUsers, BothScreensAskForTheMasterPassword) {
    for (const char* name : {"usesys", "v_usesys"}) {
        Driver user(office, {.run = name});
        user.give_password("NOPE");
        user.answer("Invalid MASTER Password!");
        // A refused password leaves the user in the main window and does not end the run.
        EXPECT_EQ(user.window_name(), "main_window");
    }
}

TEST_F(OlderUsers, TypedPasswordsAreStoredAsHashesAndTheOthersKept) {
    for (const QString name : {"usesys", "v_usesys"}) {
        SCOPED_TRACE(name.toStdString());
        // Gives YS6 for usesys and YS8 for v_usesys. The passwords differ, so the second pass
        // cannot succeed on what the first one stored.
        const QString password = name.right(2).toUpper() + QString::number(name.size());
        Driver user(office, {.run = name});
        user.give_password(Office::master_password);
        user.click("Next");
        user.click("Edit");
        // Typed in lower case and checked in capitals below, so the case of typing must not
        // matter.
        user.type(usesys::enter_prog, password.toLower());
        // A star among the typed characters makes the save fail with a notice. After it just this
        // field is typed again, so the other password must survive the refused save.
        user.type(usesys::money_info, "*X");
        user.click("Save");
        EXPECT_THAT(user.notices().join("").toStdString(), HasSubstr("whole password"));
        user.type(usesys::money_info, "MX");
        user.click("Save");
        EXPECT_TRUE(has_password(ann, usesys::enter_prog, password));
        EXPECT_TRUE(has_password(ann, usesys::money_info, "MX"));
        // This field was not touched, and saving the row must leave its old password valid.
        EXPECT_TRUE(has_password(ann, usesys::delete_cli, Office::password));
    }
}

TEST_F(OlderUsers, AnAddedUserCanLogInAndIsListedAndPrintedWithoutPasswords) {
    Driver user(office, {.run = "usesys"});
    user.give_password(Office::master_password);
    user.click("Add");
    user.type(usesys::users_init, "bk");
    user.type(usesys::usersname, "Bo King");
    user.type(usesys::enter_prog, "KING");
    user.click("Save");
    // A second run logs in while the first still has its screen open. The initials typed as bk
    // come back in capitals.
    EXPECT_EQ(Driver(office, {.user = "Bo King", .password = "KING"}).app().state.comp_user, "BK");

    // Neither a masked value, nor a hash, nor the name of a password field may show in the list or
    // on paper.
    const auto no_password = AllOf(Not(HasSubstr("*")), Not(HasSubstr("argon")), Not(HasSubstr("ENTER_")));
    user.click("Browse");
    EXPECT_THAT(user.lines().join('\n').toStdString(), no_password);
    // Makes Ann the current record, so the first job below holds her alone and the second one
    // everybody.
    user.double_click_line("Ann Lee");
    for (const char* rows : {"Current Record", "All Records"}) {
        user.click("Print");
        user.click(rows);
        user.click("Print");
    }
    user.click("Print");
    // A preview opens a window and adds no job, so the count stays at two.
    user.click("Preview");
    user.click("Print");
    EXPECT_EQ(user.window_title(), "Preview");
    user.close_window();
    ASSERT_EQ(user.printer.jobs().size(), 2);
    EXPECT_THAT(pdf_text(user.printer.jobs()[0].file),
                AllOf(HasSubstr("Ann Lee"), Not(HasSubstr("Bo King"))));
    EXPECT_THAT(pdf_text(user.printer.jobs()[1].file), AllOf(HasSubstr("Bo King"), no_password));
    // Printing all records must bring the screen back to the record it showed before.
    EXPECT_EQ(user.text(usesys::usersname), "Ann Lee");
}

TEST_F(OlderUsers, TheUnlockedScreenStoresABlankRowAtAddAndAsksBeforeLeavingTyping) {
    Driver user(office, {.run = "v_usesys"});
    user.give_password(Office::master_password);
    user.click("Previous");
    EXPECT_EQ(user.text(usesys::usersname), Office::user_name);
    EXPECT_THAT(user.notices(), IsEmpty());

    user.click("Add");
    user.type(usesys::usersname, "Dropped");
    user.press(Qt::Key_Escape);
    // The blank row was stored by Add itself: two users and the new row make three. Escape drops
    // the typed name but not the row.
    ASSERT_EQ(office.rows(usesys::table).size(), 3);
    EXPECT_EQ(user.text(usesys::usersname), "");

    user.type(usesys::usersname, "Kept");
    user.click("Previous");
    // Yes saves the name in record 3 and then carries out the move to Ann, who is the one deleted
    // next.
    user.answer("Save the changes", "Yes");
    EXPECT_EQ(stored(3)[usesys::usersname], "Kept");
    user.click("Delete");
    user.answer("Delete selected record?");
    EXPECT_FALSE(stored(ann).has_row());
    EXPECT_EQ(user.text(usesys::usersname), "Kept");
}

TEST_F(OlderUsers, ARefusedSaveKeepsTheTypedPasswordForTheNextTry) {
    Driver user(office, {.run = "v_usesys"});
    user.give_password(Office::master_password);
    user.click("Next");
    user.type(usesys::enter_prog, "NEW1");
    tables::Cursor held = stored(ann);
    // Plays another user who holds Ann's row, so the first Save is refused.
    ASSERT_TRUE(held.lock_row());
    user.click("Save");
    user.answer("nother user");
    held.unlock();
    // Nothing is typed again between the two saves; the password must still be waiting in the
    // screen.
    user.click("Save");
    EXPECT_TRUE(has_password(ann, usesys::enter_prog, "NEW1"));
}

TEST_F(OlderUsers, TheOlderLoginHandsTheRunOverInFull) {
    Driver user(office, {.run = "getpass"});
    // A right left over from the user before, which the handover must take away.
    user.app().state.super_pass = true;
    user.double_click_line("Ann Lee");
    user.give_password("ANNS");
    EXPECT_EQ(user.app().state.longuser, "ANN LEE");
    EXPECT_EQ(user.app().tables.usesys.record_number(), ann);
    EXPECT_FALSE(user.app().state.super_pass);
    // The run started under the office's own user. That row goes offline and Ann's goes online, so
    // the same run is not counted twice.
    EXPECT_FALSE(stored(1)[usesys::is_online]);
    EXPECT_TRUE(stored(ann)[usesys::is_online]);

    Driver intruder(office, {.run = "getpass"});
    intruder.double_click_line("Ann Lee");
    // The password is another user's, not Ann's. This run ends, but Ann stays online because her
    // own run is still going.
    intruder.give_password(Office::password);
    intruder.answer("Invalid Password!  System Aborted");
    EXPECT_TRUE(intruder.has_ended());
    EXPECT_TRUE(stored(ann)[usesys::is_online]);
}

TEST_F(OlderUsers, TheLockYieldsOnlyToThePasswordOfTheLogin) {
    Driver user(office, {.user = "Ann Lee", .password = "ANNS", .run = "mylock"});
    tables::Cursor row = stored(ann);
    // Changes the stored password after the login. The lock must keep to ANNS, the one used to log
    // in, and refuse LATE.
    set_password(row, usesys::enter_prog, "LATE", user.app().office);
    ASSERT_TRUE(row.commit());
    // Leaves a quick message waiting, which must not come up over the lock.
    office.set_marker(user.app().state.qm_filename);
    bind_fox_dateq(user.app());

    // Neither Escape, F5 nor closing the window may get past the lock.
    user.press(Qt::Key_Escape);
    user.press(Qt::Key_F5);
    user.perform([&] { user.window()->close(); });
    user.wait(std::chrono::minutes(30)); // The reminder that the master password is the default is due.
    for (const char* wrong : {"LATE", Office::password, ""}) {
        ASSERT_EQ(user.window_name(), "mylock");
        user.click("Enter Password");
        user.give_password(wrong);
        user.answer("Re-activation Denied");
    }
    user.click("Enter Password");
    user.give_password("ANNS");
    EXPECT_FALSE(user.app().state.editing);
    user.wait(std::chrono::seconds(10));
    // The waiting message appears within ten seconds of unlocking, though it did not in the half
    // hour before.
    EXPECT_EQ(user.window_name(), "v_quick_msg");
}

TEST_F(OlderUsers, TheLockLetsGoOfRowsAndAlsoYieldsToTheOverridePassword) {
    OfficeSettings(office.folder).set(OfficeSetting::override_password, "OVER");
    Driver user(office);
    ASSERT_TRUE(user.app().tables.auto_.lock_row());
    user.open(mylock);
    // Would fail if the run still held its client's row while the terminal is locked.
    EXPECT_TRUE(office.database.open(auto_::table).lock_row(0));
    user.click("Enter Password");
    // Not the password of this login, yet it opens the lock and leads back to the main window.
    user.give_password("OVER");
    EXPECT_EQ(user.window_name(), "main_window");
}

} // namespace
} // namespace ksw::testing
