// The older label setup and maintenance screens, the month sheet and the passenger picker.
#include "data/schema/catalog.h"
#include "data/schema/notes.h"
#include "data/schema/settings.h"
#include "legacy/modules/case_fixture.h"
#include "legacy/modules/small/month_sheet.h"

namespace ksw::testing {
namespace {

using OlderSetup = OlderCaseTest;

// These tests work the older setup and maintenance screens on the fixture's client and check the
// tables, a second Driver or the state after the program has ended. Captions are shared by the
// office, so one desk's change is looked for at another. The maintenance tools may shut the
// program down, which makes has_ended() part of the expected result. The month sheet is tested
// without an Office, since it is worked out from a date alone.
TEST_F(OlderSetup, CaptionsAreStoredWhenLeftAndValuesAreOnlyShown) {
    run("status");
    user.enter("Caption 1", "Filed");
    EXPECT_TRUE(user.has_focus("Caption 2"));
    user.enter("Caption 24", "Mediation");
    EXPECT_EQ(office.rows(settings::table).at(0)[settings::stat_lbl[24]], "Mediation");
    user.click("Done");
    run("userdef");
    user.type("Caption 2", "Hobby");
    user.click("Done");
    EXPECT_EQ(user.app().tables[settings::user_def[2]], "Hobby");
    const Driver other(office, {.run = "page_12"});
    EXPECT_EQ(other.text(settings::user_def[2]), "Hobby");
}

TEST_F(OlderSetup, TheProgramStartsAfterAReindexThatPurgedNothing) {
    // A note this old is what a purge would remove, so finding it afterwards shows that the
    // reindex kept it.
    office.add_row({{notes::client_id, id}, {notes::notedate, QDate(2001, 1, 1)}});
    run("ndex");
    user.click("Proceed");
    user.answer("This Program Will Shut Down To Recover Memory.");
    EXPECT_TRUE(user.has_ended());
    // Every table must have all the tags its schema declares. The new run after this shows that
    // the rebuilt indexes serve a normal start.
    for (const schema::Table& table : schema::all_tables())
        EXPECT_EQ(office.database.open(table.name).tags().size(), table.tags.size()) << table.name;
    EXPECT_EQ(office.rows(notes::table, id).size(), 1);
    Driver next(office);
    next.go_to_client(id);
    EXPECT_EQ(next.app().tables[auto2::client_id], id);
}

TEST_F(OlderSetup, ATableInUseIsReportedAndItsGroupIsNotDone) {
    // An open cursor is enough to get in the way, even with no row locked. It must live until the
    // message has been answered.
    const tables::Cursor colleague = office.database.open(notes::table);
    run("ndex");
    user.click("Proceed");
    user.answer("Re-Indexing has NOT been completed.");
}

TEST_F(OlderSetup, TheTechnicianToolAsksInItsOwnWords) {
    run("expert");
    EXPECT_FALSE(user.has("Zap and Append"));
    // The code depends on the date, so it is asked for the office clock's day and not the real
    // one.
    user.enter("Enter Password", user.app().office.access_code(office.clock.today()));
    user.double_click_line("tickler.dbf");
    user.answer("Do You Need To Make Permanent Changes To\nThe Database Structure?", "No");
    user.close_window();
    user.answer("The Program Will Now Shut Down!\nRestart In The Normal Manner.");
    EXPECT_TRUE(user.has_ended());
}

TEST_F(OlderSetup, ThePassengerPickerTurnsToTheHighlightedClient) {
    run("pasenger");
    user.answer("No Passengers For This");
    // The same case number and the name in the driver's passenger list connect the two clients;
    // before that the picker found nobody.
    const QString rider =
        office.add_client("Young", "Yan", {{auto_::casenum, office.stored(id, auto_::casenum)}});
    office.change(id, {{auto2::pass_name[1], "Yan Young"}});
    run("pasenger");
    // The pattern wants exactly two lines, Adams marked DRIVER first. After "Young" no capital D
    // may follow, so the passenger is not marked as the driver.
    EXPECT_THAT(user.lines().join('\n').toStdString(),
                ::testing::ContainsRegex("^[^\n]*Adams.*DRIVER\n[^\n]*Young[^D]*$"));
    user.click_line("Young");
    // Leaving with Escape still turns to the highlighted client, and the table's order must be
    // back to "comboname".
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.app().tables[auto2::client_id], rider);
    EXPECT_EQ(user.app().tables.auto_.view().order, "comboname");
}

TEST(MonthSheet, PlacesTheDaysAndKeepsTheDayWhenItMoves) {
    // January 31 has no match in February 2024 and becomes the 29th. The next move starts from
    // there, so it gives March 29 and not the 31st.
    const QDate february = moved_month({2024, 1, 31}, WhatMonth::month_after, {});
    EXPECT_EQ(moved_month(february, WhatMonth::month_after, {}), QDate(2024, 3, 29));
    const MonthSheet leap(february);
    EXPECT_EQ(leap.lines[1], padded("        FEBRUARY  2024", 31));
    EXPECT_EQ(leap.lines[9], padded(" 25  26  27  28  29", 31));
    EXPECT_EQ(leap.highlighted, QPoint(17, 9));
    EXPECT_EQ(MonthSheet({2010, 8, 1}).highlighted, QPoint(1, 5)) << "a Sunday";
    EXPECT_EQ(MonthSheet({2010, 5, 1}).highlighted, QPoint(25, 5)) << "a Saturday";
    EXPECT_EQ(MonthSheet({2010, 5, 31}).highlighted, QPoint(5, 10));
}

} // namespace
} // namespace ksw::testing
