// Changing a client: edit mode, the boxes' conveniences, the Edit menu, the date keys and the two pickers.
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/rolodex.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"
#include "shell/edit_mode.h"
#include "shell/ksw_classes.h"
#include "shell/rolodex_picker.h"
#include "shell/screens.h"
#include "support/driver/driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace ksw::testing {
namespace {

using namespace forms;

/// Stands in for the main screen, with one box of each kind.
class CaseBoxes : public MainScreenHandle {
public:
    // Puts the boxes in the order in which the focus moves: a filled state leads on to the city.
    // The case number is read-only, to have a box that refuses changes, and the icon opens the
    // calendar for the date box before it.
    explicit CaseBoxes(App& app) : form_(app.ui, case_scope(app)) {
        form_.set_content(Column{text(auto_::clistate), text(auto_::clicity), text(auto2::attorney),
                                 text(auto_::casenum).read_only(), date(auto_::dob),
                                 calendar_icon(app, auto_::dob), memo(auto_::kindofinju)});
    }

    Form& form() override { return form_; }
    void open() override {}
    void refresh_client_mainscr() override {}
    void show_case_summary() override {}
    void stop_timers() override {}

private:
    Form form_;
};

// Holds one client in an office and a driver whose main screen is replaced by the boxes above.
struct Editing : ::testing::Test {
    // Replaces the factory of the main screen, so each program started this way builds its own set
    // of boxes.
    static void use_case_boxes(Screens& screens) {
        screens.v_mainscr = [](App& app) { return std::make_unique<CaseBoxes>(app); };
    }
    SharedTables& tables() { return user.app().tables; }

    Office office;
    // The injury text has two lines with "pain" in both, which lets the replacing test tell where
    // a search began.
    const QString id = office.add_client(
        "Adams", "Ann",
        {{auto_::clicity, "Dover"}, {auto_::clizip, "90001"}, {auto_::kindofinju, "neck pain\r\nback pain"}});
    // Declared before the driver, which needs it when it is built; a test can pass it to a second
    // driver as well.
    const Start start{.rewire = use_case_boxes};
    Driver user{office, start};
};

TEST_F(Editing, TheFirstChangeLocksTheClientAndAnotherUsersChangeIsUndone) {
    // A second running program on the same office, which plays the other user.
    Driver other(office, start);
    user.type(auto_::clistate, "CA");
    EXPECT_TRUE(user.app().state.edit_mode);
    EXPECT_TRUE(user.has_focus(auto_::clicity));

    other.type(auto2::attorney, "X");
    other.answer("Selected Record is  Currently Being Modified By Another User!");
    // The calendar sets a date without typing, so the lock has to hold on this way too.
    other.click("calendar_dob");
    other.double_click_day({2010, 3, 4});
    other.answer("Currently Being Modified");
    EXPECT_EQ(other.text(auto2::attorney), "");
    EXPECT_FALSE(other.app().state.edit_mode || other.app().tables.auto_.has_changes() ||
                 other.app().tables.auto2.has_changes());

    // Stores the change first and ends the editing after it, so the client is free only once "Lee"
    // can be read.
    user.open([](App& app) {
        app.tables.set(auto2::attorney, "Lee");
        EXPECT_TRUE(app.database.commit({app.tables.auto_, app.tables.auto2}));
        turn_on_controls_mainscr(app);
    });
    other.type(auto_::clicity, "Y");
    EXPECT_TRUE(other.app().state.edit_mode);
    // The other program read the client before this change, so starting to edit must have brought
    // its row up to date.
    EXPECT_EQ(other.text(auto2::attorney), "Lee");
}

TEST_F(Editing, BoxesExplainThemselves) {
    user.right_click(auto2::attorney);
    user.answer("critical when creating form letters");
    // The right click also leaves the field's name on the clipboard, here from a box that is not
    // being edited.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "auto2.attorney");
    user.click(auto_::casenum);
    user.answer("This Field is can not be modified at this point in program?");
    EXPECT_FALSE(user.app().state.edit_mode);
}

TEST_F(Editing, TheTypingKeysWinOverSelectAll) {
    user.type(auto_::clicity, "a");
    // These keys type a character each instead of doing their usual work. Had Ctrl+A selected the
    // text, the next character would have replaced the "a" at the front.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_P, Qt::Key_D})
        user.press(Qt::CTRL | key);
    EXPECT_EQ(tables()[auto_::clicity], "a@¶Ð");
}

TEST_F(Editing, TheEditMenuChangesABoxAsTypingDoes) {
    user.click(auto_::clicity);
    user.menu({"Edit", "Select All"});
    user.menu({"Edit", "Cut"});
    // Cutting through the menu is a change like any other, so it must start edit mode without a
    // key being typed.
    EXPECT_TRUE(user.app().state.edit_mode);
    user.click(auto2::attorney);
    user.menu({"Edit", "Paste"});
    EXPECT_EQ(tables()[auto_::clicity], "");
    EXPECT_EQ(tables()[auto2::attorney], "Dover");
    user.menu({"Edit", "Select All"});
    user.menu({"Edit", "Clear"});
    EXPECT_EQ(tables()[auto2::attorney], "");

    user.click(auto_::kindofinju);
    // Starts the search on the second line. The "pain" in "back pain" is found first, whatever its
    // case, and the one in "neck pain" stays.
    user.menu({"Edit", "Goto Line..."});
    user.type("Line Number", "2\n");
    user.press(Qt::CTRL | Qt::Key_F);
    user.type("Look For", "PAIN");
    user.type("Replace With", "strain\n");
    user.menu({"Edit", "Replace And Find Again"});
    EXPECT_EQ(tables()[auto_::kindofinju], "neck pain\r\nback strain");
    // Nothing is left after the replaced word, and the search does not go round to the first line,
    // so a notice appears.
    user.menu({"Edit", "Replace And Find Again"});
    EXPECT_EQ(user.notices(), QStringList{"\"PAIN\" was not found."});
}

TEST_F(Editing, ThePickerAndTheFunctionKeysFillADateBox) {
    user.click("calendar_dob");
    user.double_click_day({2010, 2, 17});
    EXPECT_EQ(user.text(auto_::dob), "02/17/2010");
    EXPECT_TRUE(user.app().state.edit_mode);

    // Binds the function keys that the rest of the test presses.
    user.open(bind_datestuff);
    user.open(bind_fox_dateq);
    user.click(auto_::clicity);
    user.press(Qt::Key_F2);
    user.answer("This Function Only Works When Editing\nA Date Type Field.");
    user.click(auto_::dob);
    user.press(Qt::Key_F2);
    // Today comes from the office's clock, not from the computer's, so the result does not depend
    // on the day of the run.
    EXPECT_EQ(tables()[auto_::dob], office.clock.today());
    user.press(Qt::Key_F5);
    // The eight digits are read as month, day and year: 06 24 1951 becomes June 24, 1951.
    user.type("first", "06241951\n");
    EXPECT_EQ(tables()[auto_::dob], QDate(1951, 6, 24));
}

TEST_F(Editing, TheRolodexPickerListsAKeysCategoriesAndTheClientsZip) {
    tables::Cursor contacts = office.database.open(rolodex::table);
    // Removes the contacts that the office starts with, so the counts below come from the three
    // rows added here alone.
    for (tables::Cursor& contact : contacts)
        contact.remove();
    ASSERT_TRUE(contacts.commit());
    office.add_row(
        {{rolodex::category, "body shop"}, {rolodex::rolocomp, "Dents"}, {rolodex::rolozip, "90002"}});
    office.add_row(
        {{rolodex::category, "Tow Truck"}, {rolodex::rolocomp, "Hooks"}, {rolodex::rolozip, "90001"}});
    office.add_row({{rolodex::rolocomp, "Loose"}});
    // "BodyShop" lists 2 because it takes in tow trucks as well, while "TowTruck" lists only its
    // own. The contact without a category appears just for "ALL" and for an empty key.
    for (const auto& [key, lines] :
         {std::pair{"BodyShop", 2}, {"TowTruck", 1}, {"Police", 0}, {"ALL", 3}, {"", 3}}) {
        // The key is copied into a variable of the lambda's own, since C++17 does not let a lambda
        // capture a structured binding directly.
        const auto contact = user.ask([key = key](App& app) { return steal_data(app, key); });
        EXPECT_EQ(user.lines().size(), lines) << key;
        user.click("Cancel");
        // Cancel gives an empty result, not an empty contact.
        EXPECT_FALSE(contact->value());
    }

    const auto contact = user.ask([](App& app) { return steal_data(app, "BodyShop"); });
    user.click("Restrict List To Client's Zipcode Only");
    // The client's zip is 90001, which only the tow truck shares.
    EXPECT_TRUE(user.sees("Hooks") && !user.sees("Dents"));
    // The zip code is changed from within the picker, and restricting again must use the new one:
    // 90002 now fits "Dents".
    user.enter(auto_::clizip, "90002");
    user.click("Restrict List To Client's Zipcode Only");
    user.double_click_line("Dents");
    EXPECT_EQ(contact->value().value()[rolodex::rolozip], "90002");
    EXPECT_TRUE(user.app().state.edit_mode) << "The changed zip code must wait for Save.";
}

} // namespace
} // namespace ksw::testing
