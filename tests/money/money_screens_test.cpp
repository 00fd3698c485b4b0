// The four money steps, worked through the program.
#include "data/marker_files.h"
#include "data/new_rows.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/catalog.h"
#include "data/schema/expenses.h"
#include "data/schema/final.h"
#include "data/schema/form_let.h"
#include "data/schema/pass.h"
#include "money/money.h"
#include "platform/fields/display.h"
#include "shell/printing/printing.h"
#include "support/driver/driver.h"
#include "support/windows/printed.h"

#include <gmock/gmock.h>

namespace ksw {
namespace {

using namespace std::chrono_literals;
using testing::Driver;
using testing::Office;

// Works the money screens as a user would and compares what they show with what the office has
// stored. Steps 1 to 3 supply specials, costs and the settlement; the final sheet takes the fee
// and costs off the settlement, then the specials, then its own deductions. A colleague is played
// by a second cursor that holds a row lock or by rows changed directly in the office. The
// constructor goes to the client first, because the screens refuse to open without a current one.
class Money : public ::testing::Test {
protected:
    Money() { user.go_to_client(id); }

    // Formats with the field's own number of decimals, so money compares as "200.00" while the fee
    // percentage keeps four places, as in "33.3333".
    QString stored(const Amount& field) { return amount_text(office.stored(id, field), field.decimals); }

    // The order of these members matters: the client is added to the office and the driver is
    // built on it, so the office has to be constructed first.
    Office office;
    QString id = office.add_client("Adams", "Ann");
    Driver user{office};
};

TEST_F(Money, FourStepsLeadToTheRightNet) {
    user.menu({"Money Matters", "(Step 1)  Medical Specials"});
    user.enter("Med Bill 2", "200");
    user.enter("Reduced To 2", "100.25");
    user.click("Doctor / Hospital 2");
    // A lower-case answer is accepted here and is stored as "Y".
    user.enter("Lien (Y/N) 4", "y");
    user.click("Transfer a name from the Rolodex");
    user.double_click_line("Tamsin Ridge Neurology");
    user.type("Reduced To 9", "19.75");
    user.click("Save");
    user.click("Exit");
    EXPECT_EQ(office.stored(id, auto2::doc_hosp[2]), "Tamsin Ridge Neurology");
    EXPECT_EQ(office.stored(id, auto2::lien[4]), "Y");
    EXPECT_EQ(stored(auto2::allmedbill), "200.00");

    user.menu({"Money Matters", "(Step 2)  Additional Expenses"});
    user.enter("Amount 1", "10");
    user.enter("Amount 18", "5");
    user.click("Save");
    user.click("Exit");

    user.menu({"Money Matters", "(Step 3)  Demand(s) / Counter Offer(s)"});
    user.give_password(Office::password);
    user.enter("Demand(s) 1", "2000");
    user.enter("Settlement $", "900");
    user.click("Save");
    user.click("Exit");
    EXPECT_EQ(office.stored(id, auto_::demand[1]), "2000");

    user.menu({"Money Matters", "(Step 4)  Final Disbursements  Module  ( Calculations & Data Input )"});
    user.answer("draws most of its data from Steps 1-3 .");
    user.give_password(Office::password);
    // The 5.00 is Amount 18 of step 2, which the sheet lists under "Other".
    EXPECT_TRUE(user.sees(padded("Other", 35) + "      5.00"));
    user.enter(final_::percencalc, "33.33");
    // 33.33 % of the gross 900.00 is 299.97; 900.00 less that fee and 15.00 of costs leaves
    // 585.03.
    EXPECT_EQ(user.text(final_::balance2), "585.03");
    user.click("Next Page");
    user.enter("Amount 1", "25");
    user.enter("Amount 2", "10");
    user.enter("Additional Med-Pay", "50");
    // The specials are the reduced amounts, 100.25 + 19.75 = 120.00, not the 200.00 billed: 585.03
    // - 120.00 = 465.03. The adjusted net then takes off 25.00 and 10.00 and adds the 50.00 of
    // med-pay, which gives 480.03.
    EXPECT_EQ(user.text("Net to Client"), "465.03");
    EXPECT_EQ(stored(final_::ajustednet), "480.03");

    // The net follows a change on the first page without a visit to the second.
    user.click("First Page");
    // The fee now comes from 900.00 - 15.00 = 885.00. A true third is 295.00, where 33.33 % would
    // give 294.97. That leaves 590.00, less 120.00 of specials and with 15.00 net added from the
    // second page: 485.00.
    user.click("Balance After Costs");
    user.click("Use Divide by 3 instead of 33.33%");
    EXPECT_TRUE(has_marker(office.folder, marker::att_calc_as_third));
    EXPECT_EQ(stored(final_::attypercen), "295.00");
    EXPECT_EQ(stored(final_::ajustednet), "485.00");
    user.click("Next Page");
    user.click("Exit");
    EXPECT_FALSE(user.ui().in_modal_window());
    EXPECT_FALSE(user.app().state.editing);
}

TEST_F(Money, ReopeningTheSheetTakesTheStepsAgainAndKeepsWhatWasSetOnIt) {
    office.change(id, {{auto_::settleamt, "1000"}});
    user.open(v_final);
    // With no percentage set yet the fee is zero and the whole settlement remains as the balance.
    EXPECT_EQ(user.text(final_::attypercen), "0.00");
    EXPECT_EQ(user.text(final_::balance2), "1000.00");
    user.enter(final_::percencalc, "40");
    user.click("Balance After Costs");
    user.enter(final_::finaldate, "03/01/2010");
    user.click("Next Page");
    user.enter("Amount 1", "10");
    user.enter("Additional Med-Pay", "5");
    user.click("Exit");

    user.open(v_add_expenses);
    user.enter("Amount 12", "100");
    user.click("Save");
    user.click("Exit");
    user.open(v_medspec2);
    user.enter("Reduced To 9", "50.50");
    user.click("Save");
    user.click("Exit");
    // Changed in the office behind the closed sheet, so the figures below can only be right if
    // opening the sheet reads the settlement again.
    office.change(id, {{auto_::settleamt, "2000"}});

    user.open(v_final);
    EXPECT_EQ(user.text(final_::percencalc), "40.00");
    EXPECT_EQ(user.text(final_::finaldate), "03/01/2010");
    EXPECT_EQ(stored(final_::cost[12]), "100.00");
    EXPECT_EQ(stored(final_::totcost), "100.00");
    EXPECT_EQ(stored(final_::attypercen), "760.00"); // 40 % of 2000.00 less 100.00
    EXPECT_EQ(stored(final_::balance2), "1140.00");
    // The second page's figures follow without a visit, from the new specials and the old deductions.
    EXPECT_EQ(stored(final_::totspecial), "50.50");
    // 1140.00 less 50.50 of specials is 1089.50; the 10.00 deduction and 5.00 med-pay kept from
    // the first visit make it 1084.50.
    EXPECT_EQ(stored(final_::ajustednet), "1084.50");
    user.click("Exit");
}

TEST_F(Money, TheRolodexFillsTheLineLastEnteredAndNothingBeforeThat) {
    user.open(v_add_expenses);
    user.click("Transfer a name from the Rolodex");
    user.click("Cancel");
    // Cancelling the list counts as no change, whereas picking a name enables Save even though the
    // first description stays as it was.
    EXPECT_FALSE(user.enabled("Save"));
    user.click("Transfer a name from the Rolodex");
    user.double_click_line("Tamsin Ridge Neurology");
    EXPECT_TRUE(user.enabled("Save"));
    EXPECT_EQ(user.text("Expense Description 1"), "Police Report");

    user.click("Expense Description 12");
    user.click("Amount 3");
    user.click("Transfer a name from the Rolodex");
    user.double_click_line("Tamsin Ridge Neurology");
    user.click("Save");
    EXPECT_EQ(office.stored(id, expenses::exp_desc[12]), "Tamsin Ridge Neurology");
    EXPECT_EQ(office.stored(id, expenses::exp_desc[3]), "Administrative Fee(s)");
}

TEST_F(Money, ARefusedSaveIsReportedAndCanBeTriedAgainLater) {
    user.open(v_offers);
    user.enter("Settlement $", "1500");
    user.click("Exit");
    // As when the desk has been with another client since, and a colleague has taken this one.
    user.app().database.unlock_all();
    // The cursor holds the row lock until unlock() is called, so it has to stay in scope through
    // the refused save. It can take the row only once the desk's own locks are gone.
    tables::Cursor colleague = office.locked(id, auto_::table);
    user.open(v_offers);
    user.click("Save");
    user.answer("Selected Record is  Currently Being Modified By Another User!");
    EXPECT_TRUE(user.has("unsaved_changes"));
    user.click("Exit");

    colleague.unlock();
    user.open(v_offers);
    // The refused value has outlived both the failed save and the closed screen, so it need not be
    // typed again.
    EXPECT_EQ(user.text("Settlement $"), "1500");
    user.click("Save");
    EXPECT_FALSE(user.enabled("Save"));
    EXPECT_EQ(office.stored(id, auto_::settleamt), "1500");
}

TEST_F(Money, SaveAndCancelLeaveOtherPendingChangesOfTheRowAlone) {
    // Changes a field of the same row that the specials screen does not deal with, and leaves it
    // unsaved.
    user.open([](App& app) { app.tables.set(auto2::attorney, "Pending"); });
    user.open(v_medspec2);
    // Save reflects the screen's own fields only; the pending attorney does not enable it.
    EXPECT_FALSE(user.enabled("Save"));
    user.enter("Reduced To 1", "7");
    user.click("Save");
    user.enter("Reduced To 1", "8");
    user.click("Cancel");

    // Cancel goes back to the 7 that was saved, not to the state at opening. The attorney is
    // neither written by Save nor dropped by Cancel: the store still has it blank and the desk's
    // row still has it pending.
    EXPECT_EQ(user.text("Reduced To Total"), "7.00");
    EXPECT_EQ(office.stored(id, auto2::attorney), "");
    EXPECT_EQ(user.app().tables[auto2::attorney], "Pending");
}

TEST_F(Money, WhatExitLeftPendingOutlastsOtherScreens) {
    user.open(v_medspec2);
    user.type("Reduced To 1", "7");
    // Closes the screen without saving, so the 7 exists only as a pending change while another
    // screen is opened and left.
    user.close_window();
    user.click("Things To Do");
    user.click("GO");
    user.click("Exit");

    user.open(v_medspec2);
    EXPECT_EQ(user.text("Reduced To Total"), "7.00");
    EXPECT_TRUE(user.enabled("Save"));
}

TEST_F(Money, StepThreeStopsAtADecimalPoint) {
    user.open(v_offers);
    user.type("Settlement $", "21000.50");
    user.answer("only a whole number");
    // Typing ends at the point: the digits after it must not be appended, which would turn
    // 21000.50 into 2100050.
    EXPECT_EQ(user.text("Settlement $"), "21000");
}

TEST_F(Money, StepThreeLeavesTheCentsOfASettlementAlone) {
    office.change(id, {{auto_::settleamt, "25000000.75"}});
    user.open(v_offers);
    EXPECT_EQ(user.text("Settlement $"), "25000000.75");
    // Entering and leaving the field untouched must not apply the whole-number rule, which
    // concerns typing, to cents that are already stored.
    user.click("Settlement $");
    user.enter("Demand(s) 1", "9000");
    user.click("Save");
    EXPECT_EQ(office.stored(id, auto_::settleamt), "25000000.75");
}

TEST_F(Money, AClientNeverGetsTwoExpenseRows) {
    user.open(v_add_expenses);
    user.enter("Expense Description 1", "Taxi");
    user.click("Cancel");
    // The client has no expense row yet, so this description is a default of the screen, and
    // Cancel brings it back.
    EXPECT_EQ(user.text("Expense Description 1"), "Police Report");

    user.enter("Amount 1", "5");
    // The row appears after the screen was opened without one. Saving must then be refused, since
    // inserting the pending 5.00 would give the client a second row; Cancel takes up the
    // colleague's row with its 40.00.
    office.add_row({{expenses::client_id, id}, {expenses::exp_amt[2], 40}, {expenses::alltotexp, 40}});
    user.click("Save");
    user.answer("Another user has changed this record");
    user.click("Cancel");
    EXPECT_EQ(user.text("Totals"), "40.00");
    EXPECT_EQ(office.rows(expenses::table, id).size(), 1U);
}

TEST_F(Money, ASettlementThatWouldBeMisreadIsPointedOut) {
    office.change(id, {{auto_::settleamt, "25,000.00"}});
    user.open(v_final);
    user.answer("should not include a comma.");
    // The number is read only as far as the comma, so 25,000.00 counts as 25.00; the message is
    // what tells the user.
    EXPECT_EQ(user.text(final_::settleamt), "25.00");
    user.click("Exit");

    user.open(v_offers);
    user.click("Settlement $");
    // Leaving the field is what triggers the check, and the screen stays open after the message so
    // that the value can be corrected.
    user.click("Exit");
    user.answer("should not include a comma.");
    user.enter("Settlement $", "-200");
    user.answer("does not appear to evaluate to a valid numeric value");
    EXPECT_TRUE(user.has_focus("Settlement $"));
}

TEST_F(Money, TheSheetKeepsFourDecimalsShowsLargeSumsWholeAndReportsARefusedWrite) {
    office.change(id, {{auto_::settleamt, "123456789.50"}});
    office.add_row(
        {{final_::client_id, id}, {final_::howcalc, 1}, {final_::percencalc, Decimal::scaled(333333, 4)}});
    user.open(v_final);
    // Passing through the field without typing must not cut the percentage to the two decimals on
    // display. At 33.3333 % the fee is 41152222.01; at 33.33 % it would be 41148147.94.
    user.click(final_::percencalc);
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.text(final_::settleamt), "123456789.50");
    EXPECT_EQ(stored(final_::percencalc), "33.3333");
    EXPECT_EQ(stored(final_::attypercen), "41152222.01");

    tables::Cursor colleague = office.locked(id, final_::table);
    user.enter(final_::percencalc, "40");
    user.answer("Nothing was saved.");
    // A refused write leaves the old fee on show, so the sheet never displays a result that was
    // not stored.
    EXPECT_EQ(user.text(final_::attypercen), "41152222.01");
    colleague.unlock();
    // The 40 is still in the field, and leaving it again repeats the write: 40 % of 123456789.50
    // is 49382715.80.
    user.press(Qt::Key_Tab);
    EXPECT_EQ(stored(final_::attypercen), "49382715.80");
}

TEST_F(Money, TheDisbursementLetterNamesTheBasisThatTheFeeWasTakenFrom) {
    // A row from the older screens may hold neither 1 nor 2; the sheet then takes the fee after costs.
    const Record letter(schema::table(form_let::table).structure);
    for (const int basis : {1, 2, 0, 3}) {
        // The sheet exists only in memory and is handed straight to the report, so the basis is
        // printed exactly as given, without the sheet screen touching it first.
        Record sheet(schema::table(final_::table).structure);
        set_fields(sheet, {{final_::client_id, id}, {final_::howcalc, basis}, {final_::percencalc, 40}});
        user.open([&](App& app) {
            print_report(app, {.layout = "Let_7", .tables = {{"final", &sheet}, {"form_let", &letter}}});
        });
        EXPECT_THAT(
            testing::pdf_text(user.printer.jobs().at(user.printer.jobs().size() - 1).file),
            ::testing::HasSubstr(basis == 1 ? "of the gross settlement" : "of the balance after costs"))
            << basis;
    }
}

TEST_F(Money, IdlenessOnTheSecondPageClosesTheSheetInTheEnd) {
    user.open(v_final);
    user.click("Next Page");
    // Both the second page and the sheet beneath it have to close, or a modal window would remain.
    user.wait(4h);
    EXPECT_FALSE(user.ui().in_modal_window());
    EXPECT_EQ(user.app().state.whereami, "DESKTOP");
}

TEST_F(Money, APassengersSpecialsStayInThePassengersRow) {
    office.add_row({{pass::client_id, id}, {pass::passlname, "Brook"}});
    // The passenger row was added after the client was opened; this brings the desk's child tables
    // in line with it before the screen is used.
    user.open([](App& app) { app.tables.auto_.sync_children(); });
    user.open(v_medspec_pass);
    user.enter("Reduced To 3", "75");
    user.click("Save");
    EXPECT_EQ(stored(pass::alltotamt), "75.00");
    EXPECT_EQ(stored(auto2::alltotamt), "0.00");
}

TEST_F(Money, NothingOpensWithoutAClient) {
    user.open([](App& app) {
        // The filter rejects every row, and first() then finds none to stand on, which leaves the
        // desk without a current client.
        app.tables.auto_.set_filter([](const Row&) { return false; });
        app.tables.auto_.first();
    });
    for (const auto screen : {v_medspec2, v_medspec_pass, v_add_expenses, v_offers, v_final}) {
        user.open(screen);
        user.answer("There is no current client.");
    }
    // Counted over all clients: a refused sheet must not have added a row that belongs to nobody.
    EXPECT_EQ(office.rows(final_::table).size(), 1U);
}

} // namespace
} // namespace ksw
