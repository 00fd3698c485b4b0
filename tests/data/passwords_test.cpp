// The password fields.
#include "data/passwords.h"

#include "platform/tables/maintenance.h"

#include "new_folder.h"

namespace ksw {
namespace {

// Checks how passwords are stored, compared, changed and converted in the tables of a new folder.
// The fixture keeps a cursor on the user table through `database`, while `other_user` plays a
// second user of the same files, which shows what a commit makes visible and what a held lock or
// an open table holds up. Results are checked through the password functions and also in the bytes
// of the files, since a masked field alone does not prove that the clear text has left the disk.
struct Passwords : NewFolder {
    tables::Cursor user = database.open(usesys::table);
};

TEST_F(Passwords, ANewFolderOpensToItsPasswordsAndHoldsNoneOfThem) {
    for (const Text& right :
         {usesys::enter_prog, usesys::delete_cli, usesys::money_info, usesys::tab1passw}) {
        EXPECT_EQ(user[right], "****");
        EXPECT_TRUE(check_password(user, right, "q#7!", office));
        // The mask itself is among the wrong entries, since anyone who reads the field sees it.
        for (const char* wrong : {"", "****", "Q#7", "Q#7!X"})
            EXPECT_FALSE(check_password_or_override(user, right, wrong, office)) << wrong;
    }
    EXPECT_TRUE(check_password(database.open(settings::table), settings::sec_chk, "TALC", office));
    EXPECT_TRUE(office.is_telephone_delete_password("er#se"));
    EXPECT_THAT(files_holding("Q#7!") + files_holding("ER#SE"), testing::IsEmpty());
    EXPECT_EQ(files_holding("TALC"), QStringList{"kestrowe.ini"});
}

TEST_F(Passwords, AChangeHoldsAtOnceForAnotherUserButNotBeforeItsCommit) {
    const tables::Cursor seen_by_other = other_user.open(usesys::table);
    // Trailing blanks do not count, so these four characters have a length of 2.
    set_password(user, usesys::delete_cli, "x1  ", office);
    EXPECT_EQ(password_length(user, usesys::delete_cli), 2);
    // Until the commit even the cursor that made the change does not accept the new password.
    EXPECT_FALSE(check_password(user, usesys::delete_cli, "X1", office));
    ASSERT_TRUE(user.commit());
    // This cursor was opened before the change and is not reopened, so the check has to find the
    // committed row by itself.
    EXPECT_TRUE(check_password(seen_by_other, usesys::delete_cli, "X1  ", office));
    EXPECT_FALSE(check_password(seen_by_other, usesys::delete_cli, login.user_password, office));
}

TEST_F(Passwords, TheOverrideOpensARightButGrantsNone) {
    office.set(OfficeSetting::override_password, "OVER");
    EXPECT_TRUE(check_password_or_override(user, usesys::money_info, "over", office));
    // The override counts only in `check_password_or_override`; the plain check knows nothing of
    // it.
    EXPECT_FALSE(check_password(user, usesys::money_info, "OVER", office));

    // As a technician would blank it, leaving the hash behind.
    ASSERT_TRUE(user.write(usesys::money_info, ""));
    // A blank field closes the right to everything typed, even the old password whose hash still
    // stands in the row.
    for (const QString& typed : {QString(), QString("OVER"), login.user_password})
        EXPECT_FALSE(check_password_or_override(user, usesys::money_info, typed, office));
}

TEST_F(Passwords, AClearValueIsHonouredAndConvertedOnceTheRowIsFree) {
    ASSERT_TRUE(user.write(usesys::enter_prog, "n#w!"));
    EXPECT_EQ(masked_password(user, usesys::enter_prog), "****");
    {
        tables::Cursor holder = other_user.open(usesys::table);
        ASSERT_TRUE(holder.lock_row());
        // With no retries the lock held by the other user is met at once, and the check has to
        // succeed without converting the row. The lock ends with this block.
        database.set_retries(0);
        EXPECT_TRUE(check_password(user, usesys::enter_prog, "N#W!", office));
    }
    // The old hash must not count beside a newer clear value. This check fails, yet it finds the
    // row free and converts it, as the next line shows.
    EXPECT_FALSE(check_password(user, usesys::enter_prog, login.user_password, office));
    EXPECT_THAT(files_holding("n#w!"), testing::IsEmpty());
    EXPECT_TRUE(check_password(user, usesys::enter_prog, "N#W!", office));
    // The conversion leaves no pending change behind in the caller's cursor.
    EXPECT_FALSE(user.has_changes());
}

/// The table as another program keeps it, without the hash fields.
void drop_hash_fields(tables::Database& database, std::string_view table) {
    std::vector<tables::FieldSpec> fields;
    // The cursor lasts only for this statement, so it does not hold the table open while the
    // structure is changed below.
    const tables::Structure structure = database.open(table).structure();
    for (const tables::FieldSpec& field : structure.fields())
        if (!field.name.ends_with("HASH") && !field.name.ends_with("hash"))
            fields.push_back(field);
    tables::change_structure(database, table, tables::Structure(std::move(fields)));
}

TEST_F(Passwords, AFolderFromElsewhereGetsItsHashFieldsAndKeepsNoPasswordInTheClear) {
    // Lets go of the fixture's own cursor, which would otherwise keep the user table open during
    // the changes of structure.
    user = tables::Cursor();
    for (const std::string_view table : {settings::table, usesys::table})
        drop_hash_fields(database, table);
    ASSERT_FALSE(database.open(usesys::table).structure().find(usesys::enter_hash.stored_name()));
    ASSERT_TRUE(database.open(usesys::table).write(usesys::money_info, "m0n"));
    ASSERT_TRUE(database.open(settings::table).write(settings::sec_chk, "w1z"));
    {
        // Nothing can be added while somebody has the table open; the password still opens the right.
        const tables::Cursor holder = other_user.open(usesys::table);
        EXPECT_THROW((void)protect_passwords(database, office), tables::InUse);
        EXPECT_TRUE(check_password(holder, usesys::money_info, "M0N", office));
    }

    EXPECT_TRUE(protect_passwords(database, office));
    const tables::Cursor users = database.open(usesys::table);
    const tables::Cursor office_row = database.open(settings::table);
    EXPECT_EQ(users[usesys::money_info], "***");
    EXPECT_EQ(office_row[settings::sec_chk], "***");
    EXPECT_TRUE(check_password(users, usesys::money_info, "m0n", office));
    EXPECT_TRUE(check_password(office_row, settings::sec_chk, "W1Z", office));
    EXPECT_THAT(files_holding("m0n") + files_holding("M0N") + files_holding("w1z"), testing::IsEmpty());
    // A second run finds nothing left to convert and says so.
    EXPECT_FALSE(protect_passwords(database, office));
}

} // namespace
} // namespace ksw
