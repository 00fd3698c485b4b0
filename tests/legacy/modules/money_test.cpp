// The four older money screens, and how they get on with the current ones.
#include "data/schema/expenses.h"
#include "data/schema/final.h"
#include "legacy/modules/case_fixture.h"
#include "money/money.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ksw::testing {
namespace {

using OlderMoney = OlderCaseTest;

// The older money screens are opened by name on one client, and what they save is read back by the
// client's id. Bills, costs and the settlement entered on three screens meet on the final sheet,
// so the first test depends on its order of steps. Other tests alternate with the current screens,
// which work on the same rows, or let a colleague change or lock a row while a screen is open.
// Expected amounts are exact to the cent, because rounding and the choice of base are part of what
// is checked.
TEST_F(OlderMoney, FourStepsLeadToTheRightNetOnBothSheets) {
    run("medspecs");
    user.enter("Med Bill 1", "500");
    user.enter(auto2::lien[1], "yes");
    user.type("Reduced To 1", "120.50");
    user.click("Done");
    EXPECT_EQ(office.stored(id, auto2::lien[1]), "YES");
    EXPECT_EQ(stored(auto2::allmedbill), "500.00");

    run("expenses");
    user.enter("Amount 1", "90");
    user.enter("Amount 9", "10");
    // The total is stored as soon as an amount is left, before Done.
    EXPECT_EQ(stored(expenses::alltotexp), "100.00");
    user.click("Done");

    run("offers");
    user.give_password("pass");
    user.enter("Offer 1", "400");
    user.enter("Demand 1", "900");
    user.type("SETTLEMENT AMT.", "600.00");
    user.click("DONE");
    EXPECT_EQ(office.stored(id, auto_::demand[1]).trimmed(), "900");

    run("final");
    EXPECT_EQ(user.text(final_::balance1), "") << "opening calculates nothing";
    user.click("Edit");
    EXPECT_FALSE(user.enabled("Exit"));
    // The fee is first taken from the whole settlement: 33.3333% of 600.00 is 199.9998, rounded to
    // 200.00.
    user.enter(final_::percencalc, "33.3333");
    EXPECT_EQ(user.text(final_::attypercen), "200.00");
    // Now the costs come off first: 600.00 - 100.00 leaves 500.00, and 33.3333% of that is
    // 166.6665, stored as 166.67.
    user.click("Balance After Costs");
    user.click("Save");
    EXPECT_EQ(stored(final_::attypercen), "166.67");
    user.click("Next Page");
    user.click("Edit");
    user.enter(final_::miscamt[1], "20");
    user.type(final_::add_medpay, "50");
    user.click("Save");
    // 600.00 less costs of 100.00, fee of 166.67 and reduced bill of 120.50 is 212.83. Taking off
    // 20 and adding 50 gives 242.83.
    EXPECT_EQ(stored(final_::ajustednet), "242.83");
    user.click("First Page");
    user.click("Exit");

    user.open(v_final);
    user.click("Next Page");
    EXPECT_EQ(user.text(final_::ajustednet), "242.83");
    // A further deduction of 2 on the current sheet brings the net to 240.83, which the older
    // sheet must then show.
    user.enter(final_::miscamt[2], "2");
    user.click("Exit");
    run("final");
    user.click("Next Page");
    EXPECT_EQ(user.text(final_::ajustednet), "240.83");
    // Both sheets worked on one row; a second would let their figures drift apart.
    EXPECT_EQ(office.rows(final_::table, id).size(), 1);
}

TEST_F(OlderMoney, CostsBeyondTheNinthLineStayInTheTotals) {
    user.open(v_add_expenses);
    user.enter("Amount 18", "7.25");
    user.click("Save");
    user.click("Exit");
    run("expenses");
    // This amount arrives while the screen is open. The total saved later has to include it: 100 +
    // 1 + 7.25 = 108.25.
    office.change(id, {{expenses::exp_amt[2], Decimal(1)}});
    user.enter("Amount 1", "100");
    EXPECT_TRUE(user.sees("7.25"));
    user.click("Done");
    user.open(v_add_expenses);
    EXPECT_EQ(user.text("Totals"), "108.25");
    user.click("Exit");

    // The settlement is chosen so that the costs leave a round balance: 3108.25 - 108.25 =
    // 3000.00.
    office.change(id, {{auto_::settleamt, "3108.25"}});
    office.set_marker("att_calc_as_third.txt");
    run("final");
    EXPECT_TRUE(user.sees("7.25"));
    user.click("Edit");
    user.click("Balance After Costs");
    user.enter(final_::percencalc, "33.33");
    EXPECT_EQ(user.text(final_::balance1), "3000.00");
    // 33.33% of 3000.00 is 999.90, where a third would be 1000.00. The marker set above makes no
    // difference on this sheet.
    EXPECT_EQ(user.text(final_::attypercen), "999.90") << "never a third";
    user.click("Cancel");
    // Cancel drops the calculated figures but leaves the gross settlement standing.
    EXPECT_EQ(user.text(final_::attypercen), "");
    EXPECT_EQ(user.text("Gross Settlement"), "3108.25");
}

// Neither row has a client id, just name and accident date. Reading them by id after the screen
// has closed shows that they were found and taken over. The cost total of 12.00 is carried across
// although no single amounts stand behind it.
TEST_F(OlderMoney, RowsWithOnlyTheNameKeyAreUsedInsteadOfSecondOnes) {
    office.add_row({{expenses::clilname, "Adams"},
                    {expenses::clifname, "Ann"},
                    {expenses::accdate, accident},
                    {expenses::alltotexp, Decimal(12)}});
    office.add_row({{final_::clilname, "Adams"},
                    {final_::clifname, "Ann"},
                    {final_::accdate, accident},
                    {final_::misc[1], "Loan"}});
    run("final");
    user.click("Exit");
    EXPECT_EQ(office.stored(id, final_::misc[1]), "Loan");
    EXPECT_EQ(stored(final_::totcost), "12.00");
    run("expenses");
    EXPECT_EQ(stored(expenses::alltotexp), "12.00");
}

TEST_F(OlderMoney, SpecialsWithOnlyTheNameKeyReachTheSheet) {
    // The id is blanked in the existing row, so the name and accident date are the one way left to
    // find it.
    office.change(id, {{auto2::clilname, "Adams"},
                       {auto2::clifname, "Ann"},
                       {auto2::accdate, accident},
                       {auto2::totamt[1], Decimal(40)},
                       {auto2::client_id, ""}});
    run("final");
    EXPECT_EQ(stored(final_::comp[1]), "40.00");
}

TEST_F(OlderMoney, TheSpecialsTotalTakesInAColleaguesAmount) {
    // With the same amount both desks arrive at the same total, and neither is right.
    for (const int theirs : {100, 30}) {
        // Both amounts and the total are cleared, so that the second pass does not inherit figures
        // from the first.
        office.change(
            id,
            {{auto2::totamt[1], Decimal()}, {auto2::totamt[2], Decimal()}, {auto2::alltotamt, Decimal()}});
        run("medspecs");
        user.enter("Reduced To 1", "100");
        // The colleague's total covers just their own line. Done has to add up the lines as now
        // stored: 100 + 100 = 200, then 100 + 30 = 130.
        office.change(id, {{auto2::totamt[2], Decimal(theirs)}, {auto2::alltotamt, Decimal(theirs)}});
        user.click("Done");
        EXPECT_EQ(office.stored(id, auto2::alltotamt), Decimal(100 + theirs));
    }
}

TEST_F(OlderMoney, AStaleTotalIsNoTrapUnderAColleaguesLock) {
    // The stored total of 12 has no amounts behind it, so it disagrees with the lines from the
    // start.
    office.add_row({{expenses::client_id, id}, {expenses::alltotexp, Decimal(12)}});
    run("expenses");
    const tables::Cursor colleague = office.locked(id, expenses::table);
    user.click("Amount 1");
    user.click("Done");
    user.answer("");
    // With the row locked the screen cannot save, so undoing must be a way to leave it.
    user.answer("Undo It?", "Yes");
    EXPECT_FALSE(user.ui().in_modal_window());
}

TEST_F(OlderMoney, ARefusalIsReportedAndLosesNothing) {
    run("final");
    user.click("Edit");
    user.enter(final_::percencalc, "25");
    {
        // The lock lasts as long as this cursor, and the block's end releases it. The second Save
        // then stores the 25 that the refused one kept on the sheet.
        const tables::Cursor colleague = office.locked(id, final_::table);
        user.click("Save");
        user.answer("");
    }
    user.click("Save");
    user.click("Exit");
    EXPECT_EQ(stored(final_::percencalc), "25.00");

    run("medspecs");
    user.enter("Reduced To 1", "5");
    // The client is this desk's since the first change; the specials' own row can still be refused.
    const tables::Cursor colleague = office.locked(id, auto2::table);
    user.click("Done");
    user.answer("");
    user.answer("Leave Without Them?", "Yes");
    EXPECT_FALSE(user.ui().in_modal_window());
    // Leaving without the amounts writes none of them: the 5 is not in the table.
    EXPECT_EQ(stored(auto2::totamt[1]), "0.00");
}

TEST_F(OlderMoney, OffersShowALongDemandWholeAndAreNoTrapUnderAColleaguesLock) {
    office.change(id, {{auto_::demand[1], "12500000"}, {auto_::offer[1], "700"}});
    run("offers");
    user.give_password(Office::password);
    EXPECT_EQ(user.text("Demand 1"), "12500000");
    const tables::Cursor colleague = office.locked(id, auto_::table);
    // The refused offer is put back to the stored 700, so the screen does not show a figure that
    // was not saved.
    user.enter("Offer 1", "800");
    user.answer("Selected Record is  Currently Being Modified By Another User!");
    EXPECT_EQ(user.text("Offer 1").trimmed(), "700");
    user.click("DONE");
    EXPECT_FALSE(user.ui().in_modal_window());
}

TEST_F(OlderMoney, TheClipboardIsAnnouncedOnlyAfterACopy) {
    run("medspecs");
    user.click("Copy a name from the Rolodex");
    // A notice after cancelling would be the current window, so the check on the window name below
    // also shows that none came up.
    user.click("Cancel");
    EXPECT_EQ(user.window_name(), "medspecs");
    user.click("Copy a name from the Rolodex");
    user.double_click_line("Tamsin Ridge Neurology");
    user.answer("Data Is Stored In Clipboard.");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Tamsin Ridge Neurology");
}

TEST_F(OlderMoney, OffersAskForThePasswordAtEitherLevelUnlessTheUserHasNone) {
    office.set_marker("chklet.txt", false);
    run("offers");
    user.give_password("NOPE");
    user.answer("Invalid Password!  Process Aborted");
    EXPECT_FALSE(user.ui().in_modal_window());

    // With an empty money password the screen opens at once, without asking.
    office.add_user("Bo Clerk", "BC", {.money_info = ""});
    const Driver clerk(office, {.user = "Bo Clerk", .run = "offers"});
    EXPECT_EQ(clerk.window_name(), "offers");
}

} // namespace
} // namespace ksw::testing
