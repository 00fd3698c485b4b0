// The arithmetic of a settlement, in exact decimals. Only the fee is ever rounded.
#pragma once

#include "platform/fields/field.h"

namespace ksw {

/// The number that the text begins with, after any blanks: "12 34" is 12, "25,000.00" is 25, "$5" is 0.
Decimal leading_number(const QString& text);

enum class SettlementText { acceptable, has_comma, not_positive };
/// An empty text is acceptable: the case has not settled yet.
SettlementText judge_settlement_text(const QString& text);

template <std::size_t N>
Decimal sum_of(const Row& row, const Family<Amount, N>& amounts) {
    Decimal sum;
    for (const Amount& amount : amounts)
        sum += row[amount];
    return sum;
}

/// Leaves a total that is right alone, so that a blank one stays blank and nothing becomes pending.
template <std::size_t N>
void update_total(Row& row, const Family<Amount, N>& amounts, const Amount& total) {
    if (const Decimal sum = sum_of(row, amounts); sum != row[total])
        row.set(total, sum);
}

/// Whether a fee of exactly 33.33 % is taken to mean a third.
enum class ThirdRule { off, on };

/// In whole cents, halves away from zero. A negative basis gives a negative fee.
Decimal attorney_fee(const Decimal& basis, const Decimal& percentage, ThirdRule rule);

// These work on a row of `final`.

/// The values of `final::howcalc`. Anything but the first counts as the second.
enum FeeBasis { fee_on_gross = 1, fee_after_costs = 2 };
FeeBasis fee_basis(const Row& sheet);

/// The fee and the two balances, from the gross, the total of the costs and the percentage.
void calculate_fee(Row& sheet, ThirdRule rule);
/// The net, the deductions and the adjusted net, from the balance after the fee.
void calculate_net(Row& sheet);

} // namespace ksw
