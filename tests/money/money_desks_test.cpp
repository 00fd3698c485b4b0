// The money steps at two desks: whoever holds the client, the other learns of it at the first change.
#include "app/wiring.h"
#include "data/marker_files.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/expenses.h"
#include "data/schema/final.h"
#include "data/schema/pass.h"
#include "money/money.h"
#include "shell/session.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

#include <chrono>

namespace ksw::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs the money screens at two desks and checks that the lock on the client governs them as it
// does the main screen. The first change in a money screen takes the lock or is refused with this
// message, and closing the screen gives the lock back. The desk called first probes this by typing
// on the main screen. Figures may stay pending after the lock is gone, so a clash can still come
// up at Save.
constexpr auto busy = "Selected Record is  Currently Being Modified By Another User!";

class MoneyDesks : public ::testing::Test {
protected:
    // The first desk starts with the client in hand, and the second arrives afterwards. Tests that
    // need the client free cancel at the first desk and send it to the other client.
    MoneyDesks() {
        office.add_row({{pass::client_id, id}, {pass::passlname, "Brook"}});
        first.go_to_client(id);
        type_on_main_screen(first);
        second.go_to_client(id);
    }

    static void type_on_main_screen(Driver& desk) {
        desk.click("Client Personal Info.");
        desk.type(auto_::clicity, "Dover");
    }

    // Asks for values that are changed but not stored, in the tables behind the specials,
    // passenger, expenses and offers screens. The fee sheet's fields are checked in the office's
    // tables instead.
    bool has_changes(Driver& desk) {
        const SharedTables& tables = desk.app().tables;
        return tables.auto_.has_changes() || tables.auto2.has_changes() || tables.pass.has_changes() ||
               tables.expenses.has_changes();
    }

    Office office;
    QString id = office.add_client("Adams", "Ann");
    QString other = office.add_client("Baker", "Ben");
    // Declared last, so that both clients are on file before the desks start.
    Driver first{office}, second{office};
};

TEST_F(MoneyDesks, EveryStepRefusesTheFirstChangeWhileAnotherDeskEditsTheClient) {
    ASSERT_TRUE(first.app().state.edit_mode);
    const struct {
        void (*screen)(App&);
        Target box;
        QString typed;
    } steps[] = {{v_medspec2, {"Doctor / Hospital 5"}, "Harlow Clinic"},
                 {v_medspec_pass, {"Reduced To 3"}, "75"},
                 {v_add_expenses, {"Amount 3"}, "12.50"},
                 {v_offers, {"Demand(s) 1"}, "2000"},
                 {v_final, {final_::percencalc}, "40"}};
    second.open([](App& app) { app.tables.auto_.sync_children(); });
    // A refused change must leave no trace: the box shows its former text again, and nothing
    // counts as unsaved.
    for (const auto& step : steps) {
        second.open(step.screen);
        const QString shown = second.text(step.box);
        second.type(step.box, step.typed);
        second.answer(busy);
        EXPECT_EQ(second.text(step.box), shown) << step.box.name.toStdString();
        EXPECT_FALSE(second.has("unsaved_changes")) << step.box.name.toStdString();
        // The sheet also has boxes that are switched by a click. Each needs the lock as typing
        // does, and goes back to N when it is refused.
        if (step.screen == v_final) {
            second.click("Balance After Costs");
            second.answer(busy);
            EXPECT_EQ(second.text("Balance After Costs"), "N");
            // The office's switch would change this client's fee at once.
            second.click("Use Divide by 3 instead of 33.33%");
            second.answer(busy);
            EXPECT_EQ(second.text("Use Divide by 3 instead of 33.33%"), "N");
            // This switch is kept as a marker file in the office's folder, so a refused click must
            // not create it.
            EXPECT_FALSE(has_marker(office.folder, marker::att_calc_as_third));
        }
        second.click("Exit");
    }
    EXPECT_FALSE(has_changes(second));
    EXPECT_EQ(office.stored(id, final_::howcalc), 1);
    EXPECT_TRUE(office.stored(id, final_::percencalc).is_zero());
}

// The lock is taken by the first change and not by opening the screen, and it comes free once the
// screen is saved and closed.
TEST_F(MoneyDesks, AStepHoldsTheClientFromItsFirstChangeUntilItIsDone) {
    first.click("Cancel");
    first.go_to_client(other);
    second.open(v_medspec2);
    second.enter("Reduced To 5", "250");
    first.go_to_client(id);
    type_on_main_screen(first);
    first.answer(busy);
    EXPECT_FALSE(first.app().state.edit_mode);

    second.click("Save");
    second.click("Exit");
    // Scaled by two decimals, 25000 is 250.00, the amount typed above.
    EXPECT_EQ(office.stored(id, auto2::alltotamt), Decimal::scaled(25000, 2));
    type_on_main_screen(first);
    EXPECT_TRUE(first.app().state.edit_mode);
}

// Both desks change the same box, one after the other, each while it holds the client. The second
// desk's change was made against a value that is no longer stored, so its Save has to refuse.
TEST_F(MoneyDesks, AClashFoundAtSaveIsToldInTheScreensOwnWords) {
    first.click("Cancel");
    first.go_to_client(other);
    second.open(v_medspec2);
    second.enter("Doctor / Hospital 5", "Mine");
    second.click("Exit");
    // Moving on gives the client up; the figures stay pending at this desk.
    second.go_to_client(other);
    first.go_to_client(id);
    first.open(v_medspec2);
    first.enter("Doctor / Hospital 5", "Theirs");
    first.click("Save");
    first.click("Exit");
    first.go_to_client(other);

    second.go_to_client(id);
    second.open(v_medspec2);
    second.click("Save");
    const std::string told = second.message().toStdString();
    EXPECT_THAT(told,
                HasSubstr("Another user has changed \"Doctor / Hospital 5\" since it was shown to you."));
    // The user is told the label of the box, not the name of the table behind it.
    EXPECT_THAT(told, Not(HasSubstr("auto2")));
    second.answer("Nothing was saved.");
    // Neither side is lost: the table keeps the colleague's entry, and the box still shows the
    // user's own.
    EXPECT_EQ(office.stored(id, auto2::doc_hosp[5]), "Theirs");
    EXPECT_EQ(second.text("Doctor / Hospital 5"), "Mine");
}

// Goes through the ways of leaving a money screen, older screens included. For each, the client
// must be locked after the change and free for the first desk after the close.
TEST_F(MoneyDesks, NoStepKeepsTheClientFromAColleagueOnceItHasClosed) {
    first.click("Cancel");
    first.go_to_client(other);
    second.open([](App& app) { app.tables.auto_.sync_children(); });
    // The older screens are reached by their names in the program's table of commands; at() throws
    // if a name is not there.
    const auto older = [](const char* name) { return wire_everything().by_name.at(name); };
    using Steps = std::function<void(Driver&)>;
    const auto entering = [](Target box, QString typed) -> Steps {
        // Captured by value, as the returned function outlives the parameters.
        return [=](Driver& desk) { desk.enter(box, typed); };
    };
    const auto clicking = [](QStringList buttons) -> Steps {
        return [=](Driver& desk) {
            // "close box" stands for closing the window itself; the other names are buttons.
            for (const QString& button : buttons)
                button == "close box" ? desk.close_window() : desk.click(button);
        };
    };
    const struct {
        const char* way;
        Command screen;
        Steps change, close;
    } ways[] = {
        {"specials saved", v_medspec2, entering({"Reduced To 5"}, "250"), clicking({"Save", "Exit"})},
        {"specials left pending, then saved", v_medspec2,
         [](Driver& desk) {
             // Leaves the change pending and opens the screen again, so the lock has to come from
             // the pending change without any new typing.
             desk.enter("Reduced To 4", "40");
             desk.click("Exit");
             desk.open(v_medspec2);
         },
         clicking({"Save", "Exit"})},
        {"expenses left pending, then cancelled", v_add_expenses,
         [](Driver& desk) {
             desk.enter("Amount 4", "4");
             desk.click("Exit");
             desk.open(v_add_expenses);
         },
         clicking({"Cancel", "Exit"})},
        {"specials cancelled", v_medspec2, entering({"Doctor / Hospital 2"}, "Harlow"),
         clicking({"Cancel", "close box"})},
        {"passenger saved", v_medspec_pass, entering({"Reduced To 3"}, "75"),
         clicking({"Save", "close box"})},
        {"expenses cancelled", v_add_expenses, entering({"Amount 3"}, "12.50"), clicking({"Cancel", "Exit"})},
        {"offers saved", v_offers, entering({"Demand(s) 1"}, "2000"), clicking({"Save", "close box"})},
        {"sheet left", v_final, entering({final_::percencalc}, "40"), clicking({"Exit"})},
        {"sheet left from its second page", v_final, entering({final_::percencalc}, "30"),
         clicking({"Next Page", "Exit"})},
        {"sheet left idle", v_final, entering({final_::percencalc}, "20"),
         [](Driver& desk) {
             // Puts the idle counter one minute short of the limit, so that one minute of waiting
             // is enough to make the sheet close by itself.
             desk.app().state.get_out_counter = (usual_idle_limit - std::chrono::minutes(1)).count();
             desk.wait(std::chrono::minutes(1));
         }},
        {"older specials", older("medspecs"), entering({"Reduced To 1"}, "5"), clicking({"Done"})},
        {"older expenses", older("expenses"), entering({"Amount 1"}, "90"), clicking({"Done"})},
        {"older offers", older("offers"),
         [](Driver& desk) {
             desk.give_password("pass");
             desk.enter("Offer 1", "800");
         },
         clicking({"DONE"})},
        {"older sheet", older("final"),
         [](Driver& desk) {
             desk.click("Edit");
             desk.enter(final_::percencalc, "40");
         },
         clicking({"Save", "Exit"})}};
    for (const auto& each : ways) {
        SCOPED_TRACE(each.way);
        second.open(each.screen);
        each.change(second);
        // Without this check, a screen that never took the lock would pass as one that gave it
        // back.
        ASSERT_TRUE(second.app().tables.auto_.holds_row_lock());
        each.close(second);
        // The screen must really be gone, or the probe below would say nothing about closing it.
        ASSERT_FALSE(second.ui().in_modal_window());
        first.go_to_client(id);
        type_on_main_screen(first);
        // Noted before the message is answered, so that a refusal is cleared away first and the
        // test then fails with the name of the way.
        const bool edits = first.app().state.edit_mode;
        if (!edits)
            first.answer(busy);
        ASSERT_TRUE(edits);
        // Frees the client again for the next round, in which the second desk has to lock it.
        first.click("Cancel");
        first.go_to_client(other);
    }
}

} // namespace
} // namespace ksw::testing
