// The money steps at two desks: whoever holds the client, the other learns of it at the first change.
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/expenses.h"
#include "data/schema/final.h"
#include "data/schema/pass.h"
#include "money/money.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr auto busy = "Selected Record is  Currently Being Modified By Another User!";

class MoneyDesks : public ::testing::Test {
protected:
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

    bool has_changes(Driver& desk) {
        const SharedTables& tables = desk.app().tables;
        return tables.auto_.has_changes() || tables.auto2.has_changes() || tables.pass.has_changes() ||
               tables.expenses.has_changes();
    }

    Office office;
    QString id = office.add_client("Adams", "Ann");
    QString other = office.add_client("Baker", "Ben");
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
    for (const auto& step : steps) {
        second.open(step.screen);
        const QString shown = second.text(step.box);
        second.type(step.box, step.typed);
        second.answer(busy);
        EXPECT_EQ(second.text(step.box), shown) << step.box.name.toStdString();
        EXPECT_FALSE(second.has("unsaved_changes")) << step.box.name.toStdString();
        if (step.screen == v_final) {
            second.click("Balance After Costs");
            second.answer(busy);
            EXPECT_EQ(second.text("Balance After Costs"), "N");
        }
        second.click("Exit");
    }
    EXPECT_FALSE(has_changes(second));
    EXPECT_EQ(office.stored(id, final_::howcalc), 1);
    EXPECT_TRUE(office.stored(id, final_::percencalc).is_zero());
}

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
    EXPECT_EQ(office.stored(id, auto2::alltotamt), Decimal::scaled(25000, 2));
    type_on_main_screen(first);
    EXPECT_TRUE(first.app().state.edit_mode);
}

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
    EXPECT_THAT(told, Not(HasSubstr("auto2")));
    second.answer("Nothing was saved.");
    EXPECT_EQ(office.stored(id, auto2::doc_hosp[5]), "Theirs");
    EXPECT_EQ(second.text("Doctor / Hospital 5"), "Mine");
}

} // namespace
} // namespace ksw::testing
