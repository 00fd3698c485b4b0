// The older rolodex and telephone screens.
#include "data/schema/rolodex.h"
#include "data/schema/tele.h"
#include "platform/tables/maintenance.h"
#include "support/driver/driver.h"
#include "support/windows/printed.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace ksw::testing {
namespace {

// Two older screens are driven through Driver against an Office built anew for each test, and the
// results are read back from its tables or from the printed files. The rolodex test saves an edit
// and then looks at fields the screen did not offer. The telephone tests start from an emptied
// message table, so add() supplies every message that was not typed on a screen. Two Drivers on
// one Office stand for two desks that see each other's rows.
TEST(OlderRolodex, AnEditKeepsTheCategoryAndAddressThatTheScreenDoesNotOffer) {
    Office office;
    office.add_row({{rolodex::category, "Insurance Adjuster"},
                    {rolodex::rolocomp, "Zenith Claims"},
                    {rolodex::roloemail, "desk@zenith.example"}});
    Driver user(office, {.run = "old_rolodex"});
    user.click("Find");
    user.keys("zen");
    user.press(Qt::Key_Return);
    user.click("Edit");
    EXPECT_FALSE(user.has(rolodex::roloemail));
    user.press(Qt::Key_Tab);
    user.type(rolodex::rolocity, "Fresno");
    user.click("Save");
    const Record stored = office.rows(rolodex::table).back();
    EXPECT_EQ(stored[rolodex::rolocity], "Fresno");
    EXPECT_EQ(stored[rolodex::category], "Insurance Adjuster");
    EXPECT_EQ(stored[rolodex::roloemail], "desk@zenith.example");
}

class OlderTelephone : public ::testing::Test {
protected:
    // Row counts and printed lists below are exact, so any message already in the table would
    // upset them.
    OlderTelephone() { tables::empty_table(office.database, tele::table); }

    // The date is counted back from the office clock: 7 on March 10 gives March 3, and -1 gives
    // tomorrow. A name in private_to restricts who sees the message; the default leaves it open.
    void add(const QString& caller, const QString& for_whom, int days_ago, const QString& private_to = {}) {
        office.add_row({{tele::caller, caller},
                        {tele::callwasfor, for_whom},
                        {tele::call_date, office.clock.today().addDays(-days_ago)},
                        {tele::keeprivate, private_to}});
    }

    Office office;
};

TEST_F(OlderTelephone, MessagesPassBetweenTheOlderScreenAndTheCurrentOne) {
    office.add_user("Ann Lee", "AL");
    add("Last Week", "OM urgent", 6);
    Driver older(office, {.run = "tele"});
    // The one message is six days old, so there is none for today, yet it can still be picked from
    // the list.
    older.answer("No Telephone Messages Found For You Today!");
    older.double_click_line("Last Week");
    EXPECT_TRUE(older.sees("Selecting Name Here\nWill Restrict Viewing"));
    older.click("Add");
    older.type(tele::caller, "For Ann");
    older.pick("person_selector", "Ann Lee");
    older.click("Save");
    // Saving an addition leaves the older screen on the message it showed before.
    EXPECT_EQ(older.text(tele::caller), "Last Week");

    Driver ann(office, {.user = "Ann Lee"});
    ann.menu({"Telephone"});
    EXPECT_EQ(ann.text(tele::caller), "For Ann");
    ann.click("Add");
    ann.type(tele::caller, "From Ann");
    ann.type(tele::callwasfor, "ZZ");
    ann.click("Save");

    // Next arrives at the message just added at the other desk, and does not stop at the one
    // restricted to Ann Lee.
    older.click("Next");
    EXPECT_EQ(older.text(tele::caller), "From Ann");
    older.click("Delete");
    older.answer("Are You Sure You Want To Delete This Record", "Yes");
    // Three messages were made in all, and one was deleted.
    EXPECT_EQ(office.rows(tele::table).size(), 2);
}

TEST_F(OlderTelephone, EachFixedSelectionPrintsItsMessages) {
    add("Secret", "OM", 0, "Ann Lee");
    add("Eighth", "OM", 8);
    add("Seventh", "om", 7);
    add("Mine", "OM", 0, Office::user_name);
    add("Tomorrow", "OM", -1);
    add("Longer", "OMA", 0);
    // Lists are compared in order, oldest first. The past week takes in day 7 but not day 8 and
    // has no upper end, so Tomorrow counts. "om" matches the user's initials and "OMA" does not.
    // Secret, private to someone else, is in none of the lists, and the row of dashes prints
    // nothing.
    const std::pair<QString, QStringList> cases[] = {
        {"Print My Messages (Only) For Today Only", {"Mine"}},
        {"Print My Messages (Only) For The Past Week", {"Seventh", "Mine", "Tomorrow"}},
        {"Print ALL My Messages (Only)  (Regardless Of Time)", {"Eighth", "Seventh", "Mine", "Tomorrow"}},
        {QString(75, '-'), {}},
        {"Print ALL Messages For Today", {"Mine", "Longer"}},
        {"Print ALL Messages For Past Week", {"Seventh", "Mine", "Longer", "Tomorrow"}},
        {"Print ALL Messages (Regardless How Old)", {"Eighth", "Seventh", "Mine", "Longer", "Tomorrow"}}};
    const QRegularExpression caller("Secret|Eighth|Seventh|Mine|Tomorrow|Longer");
    for (const auto& [option, expected] : cases) {
        Driver user(office, {.run = "telecrit"});
        user.click(option);
        user.click("Proceed");
        QStringList printed;
        for (const auto& job : user.printer.jobs())
            for (const auto& match : caller.globalMatch(QString::fromStdString(pdf_text(job.file))))
                printed << match.captured();
        EXPECT_EQ(printed, expected) << option.toStdString();
    }
}

} // namespace
} // namespace ksw::testing
