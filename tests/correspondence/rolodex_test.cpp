// The record browser, as the rolodex shows it.
#include "correspondence/fixture.h"
#include "data/schema/rolodex.h"
#include "platform/tables/maintenance.h"

#include <QAbstractButton>

namespace ksw::testing {
namespace {

class Rolodex : public ::testing::Test {
protected:
    // Removes the contacts that the office comes with, so each test begins with an empty table.
    // The office member is already built when this body runs.
    Rolodex() { tables::empty_table(office.database, rolodex::table); }

    // Stored as Police, Bank, Doctor but shown by category as Bank, Doctor, Police, so a screen
    // opens on Zed Bank. The two Acme names differ in case to test the search.
    void add_contacts() {
        office.add_row({{rolodex::category, "Police"}, {rolodex::rolocomp, "Acme Patrol"}});
        office.add_row({{rolodex::category, "Bank"}, {rolodex::rolocomp, "Zed Bank"}});
        office.add_row({{rolodex::category, "Doctor"}, {rolodex::rolocomp, "acme Clinic"}});
    }
    static void open(Driver& user) { user.menu({"Utilities", "Rolodex Setup"}); }
    static QString shown(Driver& user) { return user.text(rolodex::rolocomp); }

    Office office;
};

/// The captions of the buttons on the line of Exit, from left to right.
QStringList bar_of(Driver& user) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : user.window()->findChildren<QAbstractButton*>()) {
        // Hidden buttons and those without a caption are left out, as they are no part of the bar
        // that a user reads.
        if (button->isVisible() && !button->text().isEmpty())
            buttons.push_back(button);
    }
    // Positions are taken relative to the window, since buttons inside different parent widgets
    // could not otherwise be compared.
    const auto place = [&user](const QWidget* widget) { return widget->mapTo(user.window(), QPoint()); };
    // The caption is compared with its shortcut mark, before the marks are removed below. Without
    // a visible Exit the result is an empty list.
    const auto exit = std::find_if(buttons.begin(), buttons.end(),
                                   [](const QAbstractButton* button) { return button->text() == "E&xit"; });
    if (exit == buttons.end())
        return {};
    const int line = place(*exit).y();
    // Keeps only buttons whose top edge is exactly level with that of Exit, then sorts them from
    // left to right, because findChildren follows the widget tree and not the screen.
    std::erase_if(buttons, [&](const QWidget* button) { return place(button).y() != line; });
    std::ranges::sort(buttons, {}, [&](const QWidget* button) { return place(button).x(); });
    QStringList captions;
    for (const QAbstractButton* button : buttons)
        captions << QString(button->text()).remove('&');
    return captions;
}

// Starts the program anew for each way in and expects the same eight buttons. While editing, Save
// and Cancel take the places of Edit and Delete.
TEST_F(Rolodex, EveryWayInHasTheBarWithFindAfterExit) {
    add_contacts();
    const auto through_menu = [this] {
        auto user = std::make_unique<Driver>(office);
        open(*user);
        return user;
    };
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<Driver>()>>> ways{
        {"menu", through_menu},
        {"rolodex", [this] { return std::make_unique<Driver>(office, Start{.run = "rolodex"}); }},
        {"old_rolodex", [this] { return std::make_unique<Driver>(office, Start{.run = "old_rolodex"}); }}};
    for (const auto& [way, start] : ways) {
        const std::unique_ptr<Driver> user = start();
        EXPECT_THAT(bar_of(*user),
                    ElementsAre("Prev", "Next", "Browse", "Add", "Edit", "Delete", "Exit", "Find"))
            << way;
        user->click("Edit");
        EXPECT_THAT(bar_of(*user),
                    ElementsAre("Prev", "Next", "Browse", "Add", "Save", "Cancel", "Exit", "Find"))
            << way;
        // Ends the edit before the next way in opens the same contact.
        user->press(Qt::Key_Escape);
    }
}

TEST_F(Rolodex, TheCurrentScreenTakesIForEditAndTheOlderOneE) {
    add_contacts();
    using Way = std::tuple<const char*, Qt::Key, Qt::Key>;
    for (const auto& [way, edit_key, other_key] :
         {Way{"rolodex", Qt::Key_I, Qt::Key_E}, Way{"old_rolodex", Qt::Key_E, Qt::Key_I}}) {
        Driver user(office, Start{.run = way});
        // The other screen's key comes first and must do nothing: Edit is still on the bar. Only
        // then does the right key bring up Save.
        user.press(Qt::ALT | other_key);
        EXPECT_THAT(bar_of(user), ::testing::Contains("Edit")) << way;
        user.press(Qt::ALT | edit_key);
        EXPECT_THAT(bar_of(user), ::testing::Contains("Save")) << way;
        user.press(Qt::Key_Escape);
    }
}

TEST_F(Rolodex, MovesInCategoryOrderAndFindsByTheBeginningOfACompany) {
    add_contacts();
    Driver user(office);
    open(user);
    // The screen opens on the first contact, so going back gives a notice and does not move.
    user.click("Prev");
    EXPECT_THAT(user.notices(), ElementsAre("Top of file."));
    user.click("Find");
    // "Zed Bank" contains the word but does not begin with it, so nothing is found and the screen
    // stays where it was.
    user.keys("bank\n");
    user.answer("Specified Name Not Found...");
    EXPECT_EQ(shown(user), "Zed Bank");

    user.click("Find");
    // Case is ignored and both Acme names match. The clinic comes first because Doctor sorts
    // before Police.
    user.keys("ACme\n");
    EXPECT_EQ(shown(user), "acme Clinic");
    // The first step reaches Acme Patrol, the last contact. The second finds the end and stays
    // there.
    user.click("Next");
    user.click("Next");
    EXPECT_THAT(user.notices(), ElementsAre("End of file."));
    EXPECT_EQ(shown(user), "Acme Patrol");

    user.click("Browse");
    user.click_line("Zed Bank");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(shown(user), "Zed Bank");
}

TEST_F(Rolodex, StoresOnlyAtSaveAndDeletesDownToAnEmptyScreen) {
    Driver user(office);
    open(user);
    // An empty table is announced on opening. After Cancel the screen remains, with Edit and Find
    // disabled.
    user.answer("Database is empty", "Cancel");
    EXPECT_FALSE(user.enabled("Edit") || user.enabled("Find"));
    user.click("Add");
    user.type(rolodex::rolocomp, "Dropped");
    EXPECT_TRUE(user.app().state.editing);
    EXPECT_FALSE(user.enabled("Exit"));
    // Escape drops the new contact. No row may exist at this point, as adding reaches the table
    // only through Save.
    user.press(Qt::Key_Escape);
    EXPECT_THAT(user.notices(), ElementsAre("Edits Canceled."));
    EXPECT_THAT(office.rows(rolodex::table), IsEmpty());

    user.click("Add");
    user.pick(rolodex::category, "Tow Truck");
    user.type(rolodex::rolocommen, "Open late");
    user.click("Save");
    EXPECT_FALSE(user.app().state.editing);
    const Record stored = office.rows(rolodex::table).at(0);
    // The company lies between the other two and must be blank: the "Dropped" typed earlier may
    // not return in the next new contact.
    EXPECT_EQ(stored[rolodex::category] + stored[rolodex::rolocomp] + stored[rolodex::rolocommen],
              "Tow TruckOpen late");

    user.click("Delete");
    user.answer("Delete This Record?", "Yes");
    EXPECT_THAT(office.rows(rolodex::table), IsEmpty());
    // Deleting the last contact must clear the fields too, so that no deleted text stays on
    // screen.
    EXPECT_EQ(user.text(rolodex::rolocommen), "");
    user.click("Exit");
    open(user);
    EXPECT_FALSE(user.enabled("Delete"));
}

TEST_F(Rolodex, TwoUsersNeverEditOneContactOrBuryEachOthersChanges) {
    add_contacts();
    office.add_user("Second", "SE");
    Driver first(office);
    Driver second(office, {.user = "Second"});
    open(first);
    open(second);
    // The first user's edit holds the record from here until Save, so the second user can neither
    // edit nor delete it meanwhile.
    first.click("Edit");
    first.type(rolodex::rolocity, "Ojai");
    second.click("Edit");
    second.answer("Sorry, could not lock record");
    second.click("Delete");
    second.answer("Delete This Record?", "Yes");
    second.answer("Another user is working on this record");
    EXPECT_EQ(shown(second), "Zed Bank");

    first.click("Save");
    // The second user's screen was filled before the first user saved. Editing must fetch the row
    // again, or saving the zip code would write the old blank city over "Ojai".
    second.click("Edit");
    second.type(rolodex::rolozip, "93023");
    second.click("Save");
    // Index 1 is Zed Bank, the second contact added. Rows come in stored order here and not by
    // category.
    const Record stored = office.rows(rolodex::table).at(1);
    EXPECT_EQ(stored[rolodex::rolocity] + stored[rolodex::rolozip], "Ojai93023");
}

TEST_F(Rolodex, ARefusedSaveKeepsTheTypingAndAddsOneRowLater) {
    add_contacts();
    Driver user(office);
    open(user);
    user.click("Add");
    user.type(rolodex::rolocomp, "Kept");
    tables::Cursor other = office.database.open(rolodex::table);
    // Another cursor locks the whole table, so the new row cannot be added and Save has to report
    // it.
    ASSERT_TRUE(other.lock_table());
    user.click("Save");
    user.answer("Nothing was saved");
    other.unlock();
    user.click("Save");
    // Three contacts and the new one make four. A fifth would mean that the refused attempt had
    // left a row behind.
    ASSERT_EQ(office.rows(rolodex::table).size(), 4);
    EXPECT_EQ(office.rows(rolodex::table).back()[rolodex::rolocomp], "Kept");
}

} // namespace
} // namespace ksw::testing
