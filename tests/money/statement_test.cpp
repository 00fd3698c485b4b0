// The disbursement statement, printed after the money steps have changed, shows them as they stand.
#include "correspondence/fixture.h"
#include "data/schema/auto.h"
#include "data/schema/final.h"
#include "platform/fields/display.h"

namespace ksw::testing {
namespace {

class Statement : public ::testing::Test {
protected:
    Statement() {
        user.go_to_client(id);
        fill_the_four_steps();
    }

    void fill_the_four_steps() {
        step(1);
        user.enter("Doctor / Hospital 1", "Harlow Clinic");
        user.enter("Reduced To 1", "100");
        save_and_exit();
        step(2);
        user.enter("Amount 1", "10");
        save_and_exit();
        step(3);
        user.give_password(Office::password);
        user.enter("Settlement $", "900");
        save_and_exit();
        // Comes last because the sheet draws on the other three. It needs no Save: its figures are
        // written as they are entered.
        step(4);
        user.answer("draws most of its data from Steps 1-3 .");
        user.give_password(Office::password);
        user.enter(final_::percencalc, "33.33");
        user.click("Next Page");
        user.click("Exit");
    }

    // Steps count from 1 and the list from 0, so step(4) picks the entry at index 3. Only 1 to 4
    // are valid.
    void step(int number) {
        static const QStringList steps{
            "(Step 1)  Medical Specials", "(Step 2)  Additional Expenses",
            "(Step 3)  Demand(s) / Counter Offer(s)",
            "(Step 4)  Final Disbursements  Module  ( Calculations & Data Input )"};
        user.menu({"Money Matters", steps.at(number - 1)});
    }

    // Exit alone would leave the entries pending at this desk, where neither the store nor a
    // colleague would have them.
    void save_and_exit() {
        user.click("Save");
        user.click("Exit");
    }

    /// Through Print Form Letters, as a user prints it; empty when nothing was printed.
    std::string print_statement() {
        // The count taken beforehand tells a new job from an older one; without it a refused print
        // would return the previous statement's text.
        const std::size_t before = user.printer.jobs().size();
        open_letters(user, "Print Form Letters");
        user.click_line("Adams");
        user.click_line("DISBURSEMENT");
        produce(user, "Print Letter");
        // Any other message is kept before it is answered, since answering dismisses it. The comma
        // operator guarantees that order.
        if (user.message().contains("sent to the printer"))
            user.answer("sent to the printer");
        else
            last_message = user.message(), user.answer({});
        user.click("Exit");
        return user.printer.jobs().size() > before ? pdf_text(user.printer.jobs().back().file)
                                                   : std::string();
    }

    QString stored(const Amount& field) { return amount_text(office.stored(id, field), field.decimals); }

    // Comes before the client and the driver, which are both built from it.
    Office office;
    QString id = office.add_client("Adams", "Ann");
    Driver user{office};
    // Holds the last message other than the printer's confirmation; a successful print does not
    // clear it.
    QString last_message;
};

TEST_F(Statement, FollowsABillAddedAfterTheSheetWasLastOpened) {
    // 900.00 less 10.00 costs and a fee of 299.97 leaves 590.03; less the specials.
    std::string printed = print_statement();
    EXPECT_THAT(printed, HasSubstr("Medical bills and liens -$100.00"));
    EXPECT_THAT(printed, HasSubstr("Net to client $490.03"));

    step(1);
    user.enter("Doctor / Hospital 2", "Ostrander Imaging");
    user.enter("Reduced To 2", "250.50");
    save_and_exit();
    printed = print_statement();
    // 100.00 + 250.50 = 350.50 of specials, so the net falls from 490.03 to 590.03 - 350.50 =
    // 239.53.
    EXPECT_THAT(printed, HasSubstr("Medical bills and liens -$350.50"));
    EXPECT_THAT(printed, HasSubstr("Ostrander Imaging $250.50"));
    EXPECT_THAT(printed, HasSubstr("Net to client $239.53"));
    // Stored as the sheet stores it, so that the sheet and every later letter agree.
    EXPECT_EQ(stored(final_::totspecial), "350.50");
    EXPECT_EQ(stored(final_::netclient), "239.53");
    // No deductions or med-pay were entered on the second page, so the adjusted net equals the
    // net.
    EXPECT_EQ(stored(final_::ajustednet), "239.53");
}

TEST_F(Statement, FollowsWhatAColleagueHasStoredMeanwhile) {
    // A second driver on the same office acts as another desk: it has its own current client and
    // must give the password itself, while the first desk stays open with the older figures.
    Driver colleague(office);
    colleague.go_to_client(id);
    colleague.menu({"Money Matters", "(Step 3)  Demand(s) / Counter Offer(s)"});
    colleague.give_password(Office::password);
    colleague.enter("Settlement $", "1200");
    colleague.click("Save");
    colleague.click("Exit");
    colleague.menu({"Money Matters", "(Step 2)  Additional Expenses"});
    colleague.enter("Amount 2", "35.25");
    colleague.click("Save");
    colleague.click("Exit");

    // 1200.00 less 45.25 costs and a fee of 399.96 leaves 754.79, less 100.00 of specials.
    const std::string printed = print_statement();
    EXPECT_THAT(printed, HasSubstr("Gross settlement $1,200.00"));
    EXPECT_THAT(printed, HasSubstr("Costs advanced -$45.25"));
    EXPECT_THAT(printed, HasSubstr("Net to client $654.79"));
    EXPECT_EQ(stored(final_::balance2), "754.79");
}

TEST_F(Statement, IsNotPrintedWithFiguresThatCannotBeBroughtUpToDate) {
    step(1);
    user.enter("Reduced To 2", "250.50");
    save_and_exit();
    // The new bill is already saved in the client's specials; the lock is on the sheet's row,
    // where printing has to store the new totals first.
    tables::Cursor colleague = office.locked(id, final_::table);
    EXPECT_EQ(print_statement(), "");
    EXPECT_THAT(last_message.toStdString(),
                HasSubstr("Please open the Final Disbursements module of Money Matters"));
    // The refusal leaves the sheet as it was, without the 250.50.
    EXPECT_EQ(stored(final_::totspecial), "100.00");

    colleague.unlock();
    // With the lock gone the same request succeeds, and the sheet need not be opened in between.
    EXPECT_THAT(print_statement(), HasSubstr("Medical bills and liens -$350.50"));
}

} // namespace
} // namespace ksw::testing
