// What the main screen does with the changes that a money step has left pending.
#include "data/schema/expenses.h"
#include "data/schema/pass.h"
#include "mainscreen/main_road.h"
#include "money/money.h"

namespace ksw::testing {
namespace {

// Leaves a 7 pending in four money screens for Adams, then checks what the main screen does with
// such figures. Each screen is closed with Exit and not with Save, so the changes live in the
// program alone. Work on other clients must leave them pending, while a Save or Cancel of Adams
// settles them, apart from the expenses. The tests compare stored(), which reads the tables, with
// pending(), which opens each screen again.
struct UnsavedFigures : MainRoad {
    UnsavedFigures() {
        office.add_row({{pass::client_id, adams}, {pass::passlname, "Rider"}});
        // The program is already running when the passenger row is added, so going away and back
        // makes it read Adams anew.
        user.go_to_client(baker);
        user.go_to_client(adams);
        for (const auto& [step, box] : steps) {
            user.open(step);
            user.enter(box, "7");
            user.click("Exit");
        }
    }

    /// For each of the steps, whether it opens with something to save.
    std::vector<bool> pending() {
        std::vector<bool> changed;
        for (const auto& [step, box] : steps) {
            user.open(step);
            // Save is enabled when the screen opens with pending changes. Leaving with Exit keeps
            // them, so asking does not alter the answer.
            changed.push_back(user.enabled("Save"));
            user.click("Exit");
        }
        return changed;
    }

    // Covers the first three steps; expenses are left out. With nothing stored it gives "0 0 ", as
    // the settlement is a text and stays empty.
    QString stored() {
        return amount_text(office.stored(adams, auto2::alltotamt), 0) + ' ' +
               amount_text(office.stored(adams, pass::alltotamt), 0) + ' ' +
               office.stored(adams, auto_::settleamt);
    }

    bool noticed(const QString& text) { return user.notices().join(' ').contains(text); }

    const std::vector<std::pair<void (*)(App&), QString>> steps{{v_medspec2, "Reduced To 1"},
                                                                {v_medspec_pass, "Reduced To 1"},
                                                                {v_offers, "Settlement $"},
                                                                {v_add_expenses, "Amount 1"}};
    Driver user{office};
};

TEST_F(UnsavedFigures, WorkOnOtherClientsNeitherStoresNorDropsThem) {
    user.click("Next Client");
    EXPECT_TRUE(noticed("for Adams, Ann have not been saved"));
    // Both ways of ending an edit are tried on Baker, then both again with a new client.
    for (const char* button : {"Cancel", "Save"}) {
        change(user, auto_::cliadd, "1 Elm St");
        user.click(button);
    }
    add_client(user, "Carter");
    user.click("Save");
    user.answer("a passenger", "Yes");
    user.answer("Has the driver", "No");
    add_client(user, "Dunn");
    user.click("Cancel");

    EXPECT_EQ(current(user), adams);
    EXPECT_EQ(office.stored(baker, auto_::cliadd), "1 Elm St");
    EXPECT_EQ(stored(), "0 0 ");
    EXPECT_THAT(pending(), ElementsAre(true, true, true, true));
    EXPECT_FALSE(noticed(" too."));
}

TEST_F(UnsavedFigures, TheClientsOwnSaveTakesThemAlongAndSaysSo) {
    change(user, auto_::cliadd, "1 Elm St");
    user.click("Save");
    EXPECT_TRUE(noticed("have been saved too"));
    EXPECT_EQ(stored(), "7 7 7");
    // The expenses stay pending: the client's save takes the other three along and leaves these to
    // their own screen.
    EXPECT_THAT(pending(), ElementsAre(false, false, false, true));
}

TEST_F(UnsavedFigures, TheClientsOwnCancelTakesThemAlongAndSaysSo) {
    change(user, auto_::cliadd, "1 Elm St");
    user.click("Cancel");
    EXPECT_TRUE(noticed("have been cancelled too"));
    EXPECT_EQ(stored(), "0 0 ");
    EXPECT_THAT(pending(), ElementsAre(false, false, false, true));
}

TEST_F(UnsavedFigures, TheArchiveSwitchAndExitAskBeforeLosingThem) {
    // Moving on first means that the question has to name a client who is not on screen.
    user.click("Next Client");
    user.click("Find");
    user.click("Switch To ARCHIVE DATA FILES");
    user.answer("not been saved for:\n\nAdams, Ann", "No");
    user.close_window();
    user.click("Exit");
    user.answer("Exit Program", "Yes");
    user.answer("not been saved for:\n\nAdams, Ann", "No");
    // After both refusals the program still runs on the active data with all four changes in
    // place.
    user.click("Prev. Client");
    EXPECT_THAT(pending(), ElementsAre(true, true, true, true));
}

} // namespace
} // namespace ksw::testing
