// The arithmetic of the sheet, to the cent.
#include "data/schema/catalog.h"
#include "data/schema/final.h"
#include "data/settlement.h"
#include "platform/fields/display.h"
#include "support/windows/print_qt.h"

#include <gtest/gtest.h>

#include <random>

namespace ksw {
namespace {

// Checks the arithmetic of a settlement sheet: the number and verdict read from typed text, the
// fee and balance, and the client's net. A blank record with the structure of the final table
// serves as the sheet, so no folder or database is needed. Fixed cases pin the rounding of single
// cents, and random sheets then check that what is paid out adds up to what came in.
Decimal of(const char* text) {
    return Decimal::parse(text).value();
}

Record blank_sheet() {
    return Record(schema::table(final_::table).structure);
}

TEST(Figures, ReadTheLeadingNumberOfASettlement) {
    using enum SettlementText;
    // Reading stops at the first character that cannot continue the number, so "12 34" gives 12.
    // The verdict is separate from the number: empty text reads as 0 and is acceptable, a typed
    // "0" is not positive, and "x," is reported for its comma.
    const struct {
        const char *text, *number;
        SettlementText verdict;
    } cases[] = {
        {"", "0", acceptable},          {"1500", "1500", acceptable}, {"  2500.75", "2500.75", acceptable},
        {"12 34", "12", acceptable},    {"+.5.5", "0.5", acceptable}, {"1e3", "1", acceptable},
        {"25,000.00", "25", has_comma}, {"x,", "0", has_comma},       {"0", "0", not_positive},
        {"-200", "-200", not_positive}, {"-", "0", not_positive},     {"$900", "0", not_positive}};
    for (const auto& each : cases) {
        EXPECT_EQ(leading_number(each.text).to_string(), each.number) << each.text;
        EXPECT_EQ(judge_settlement_text(each.text), each.verdict) << each.text;
    }
}

TEST(Figures, FeeAndBalance) {
    using enum ThirdRule;
    // With the rule on, exactly 33.33 means a true third: 900 gives 300.00 instead of 299.97,
    // while 33.34 and 33.3333 stay plain percentages. After costs of 15 the third is taken of 885,
    // giving 295.00. Half a cent rounds away from zero: 12.5% of 0.20 is 0.025, so 0.03, and of
    // -0.20 it is -0.03.
    const struct {
        const char *gross, *costs, *percentage;
        int basis;
        ThirdRule rule;
        const char *fee, *balance;
    } cases[] = {{"900", "15", "33.33", fee_on_gross, off, "299.97", "585.03"},
                 {"900", "15", "33.33", fee_on_gross, on, "300.00", "585.00"},
                 {"900", "15", "33.33", fee_after_costs, off, "294.97", "590.03"},
                 {"900", "15", "33.33", fee_after_costs, on, "295.00", "590.00"},
                 {"100.01", "0", "33.33", fee_on_gross, off, "33.33", "66.68"},
                 {"100.01", "0", "33.33", fee_on_gross, on, "33.34", "66.67"},
                 {"900", "0", "33.34", fee_on_gross, on, "300.06", "599.94"},
                 {"90000", "0", "33.3333", fee_on_gross, on, "29999.97", "60000.03"},
                 {"0.20", "0", "12.5", fee_on_gross, off, "0.03", "0.17"},
                 {"100", "100.20", "12.5", 0, off, "-0.03", "-0.17"},
                 {"9999999999.99", "0", "99.9999", fee_on_gross, off, "9999989999.99", "10000.00"}};
    for (const auto& each : cases) {
        Record sheet = blank_sheet();
        sheet.set(final_::settleamt, of(each.gross));
        sheet.set(final_::totcost, of(each.costs));
        sheet.set(final_::percencalc, of(each.percentage));
        sheet.set(final_::howcalc, each.basis);
        calculate_fee(sheet, each.rule);
        EXPECT_EQ(display_text(sheet, final_::attypercen), each.fee)
            << each.gross << " at " << each.percentage;
        EXPECT_EQ(display_text(sheet, final_::balance2), each.balance)
            << each.gross << " at " << each.percentage;
    }
}

TEST(Figures, EveryCentOfTheGrossGoesSomewhere) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(7);
    // `most` counts units of the last place, so 100'000'000 with two places stays below
    // 1,000,000.00.
    const auto any = [&](unsigned most, int places) { return Decimal::scaled(random() % most, places); };
    for (int round = 0; round < 5000; ++round) {
        Record sheet = blank_sheet();
        for (const Amount& field : {final_::settleamt, final_::totcost, final_::totspecial,
                                    final_::miscamt[1], final_::miscamt[3], final_::add_medpay})
            sheet.set(field, any(100'000'000, 2));
        // Every third round uses 33.33, which random draws would seldom hit, so that the rule for
        // thirds is exercised.
        sheet.set(final_::percencalc, round % 3 == 0   ? of("33.33")
                                      : round % 3 == 1 ? any(100, 0)
                                                       : any(1'000'000, 4));
        sheet.set(final_::howcalc, random() % 2 + 1);
        calculate_fee(sheet, random() % 2 ? ThirdRule::on : ThirdRule::off);
        calculate_net(sheet);

        const Decimal paid_to_others =
            sheet[final_::totcost] + sheet[final_::attypercen] + sheet[final_::totspecial];
        // Costs and specials may exceed the gross; the net is then negative and the sum must still
        // hold.
        ASSERT_EQ((paid_to_others + sheet[final_::netclient]).to_string(),
                  sheet[final_::settleamt].to_string());
        // The adjusted net also bears the two miscellaneous amounts and gains `add_medpay`, which
        // therefore joins the gross on the other side.
        ASSERT_EQ((paid_to_others + sheet[final_::miscamt[1]] + sheet[final_::miscamt[3]] +
                   sheet[final_::ajustednet])
                      .to_string(),
                  (sheet[final_::settleamt] + sheet[final_::add_medpay]).to_string());
    }
}

} // namespace
} // namespace ksw
