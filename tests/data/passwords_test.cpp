// The password fields.
#include "data/passwords.h"

#include "new_folder.h"

namespace ksw {
namespace {

struct Passwords : NewFolder {
    tables::Cursor user = database.open(usesys::table);
};

TEST_F(Passwords, ANewFolderOpensToItsPasswordsAndHoldsNoneOfThem) {
    for (const Text& right :
         {usesys::enter_prog, usesys::delete_cli, usesys::money_info, usesys::tab1passw}) {
        EXPECT_EQ(user[right], "****");
        EXPECT_TRUE(check_password(user, right, "q#7!", office));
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
    set_password(user, usesys::delete_cli, "x1  ", office);
    EXPECT_EQ(password_length(user, usesys::delete_cli), 2);
    EXPECT_FALSE(check_password(user, usesys::delete_cli, "X1", office));
    ASSERT_TRUE(user.commit());
    EXPECT_TRUE(check_password(seen_by_other, usesys::delete_cli, "X1  ", office));
    EXPECT_FALSE(check_password(seen_by_other, usesys::delete_cli, login.user_password, office));
}

TEST_F(Passwords, TheOverrideOpensARightButGrantsNone) {
    office.set(OfficeSetting::override_password, "OVER");
    EXPECT_TRUE(check_password_or_override(user, usesys::money_info, "over", office));
    EXPECT_FALSE(check_password(user, usesys::money_info, "OVER", office));

    // As a technician would blank it, leaving the hash behind.
    ASSERT_TRUE(user.write(usesys::money_info, ""));
    for (const QString& typed : {QString(), QString("OVER"), login.user_password})
        EXPECT_FALSE(check_password_or_override(user, usesys::money_info, typed, office));
}

TEST_F(Passwords, AClearValueIsHonouredAndConvertedOnceTheRowIsFree) {
    ASSERT_TRUE(user.write(usesys::enter_prog, "n#w!"));
    EXPECT_EQ(masked_password(user, usesys::enter_prog), "****");
    {
        tables::Cursor holder = other_user.open(usesys::table);
        ASSERT_TRUE(holder.lock_row());
        database.set_retries(0);
        EXPECT_TRUE(check_password(user, usesys::enter_prog, "N#W!", office));
    }
    EXPECT_FALSE(check_password(user, usesys::enter_prog, login.user_password, office));
    EXPECT_THAT(files_holding("n#w!"), testing::IsEmpty());
    EXPECT_TRUE(check_password(user, usesys::enter_prog, "N#W!", office));
    EXPECT_FALSE(user.has_changes());
}

} // namespace
} // namespace ksw
