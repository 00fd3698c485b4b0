// The arithmetic of a settlement.
#include "data/settlement.h"

#include "data/schema/final.h"

#include <QRegularExpression>

namespace ksw {

Decimal leading_number(const QString& text) {
    // Each part of the pattern may be empty, so it matches any text, and what does not parse as a
    // number counts as 0. Only a minus sign changes the result; a plus is read and dropped.
    static const QRegularExpression number(R"(\A *([-+]?)([0-9]*\.?[0-9]*))");
    const auto match = number.match(text);
    const Decimal size = Decimal::parse(match.captured(2).toStdString()).value_or(0);
    return match.captured(1) == "-" ? -size : size;
}

SettlementText judge_settlement_text(const QString& text) {
    // Tested first, because leading_number stops at a comma: "25,000" would pass as a positive 25.
    if (text.contains(','))
        return SettlementText::has_comma;
    return text.trimmed().isEmpty() || leading_number(text) > 0 ? SettlementText::acceptable
                                                                : SettlementText::not_positive;
}

Decimal attorney_fee(const Decimal& basis, const Decimal& percentage, ThirdRule rule) {
    // On a basis of 1000.00 the rule gives a third, 333.33, where the plain percentage gives
    // 333.30. A percentage of 33.34 is calculated as it stands.
    if (rule == ThirdRule::on && percentage == Decimal::scaled(3333, 2))
        return basis.divided_by(3, 2);
    return (basis * percentage).divided_by(100, 2);
}

FeeBasis fee_basis(const Row& sheet) {
    return sheet[final_::howcalc] == fee_on_gross ? fee_on_gross : fee_after_costs;
}

// With a gross of 10000, costs of 1000 and 40 %, a fee on the gross is 4000 and leaves 5000; a fee
// after costs is 3600 and leaves 5400. The first balance is 9000 either way.
void calculate_fee(Row& sheet, ThirdRule rule) {
    const Decimal gross = sheet[final_::settleamt];
    const Decimal after_costs = gross - sheet[final_::totcost];
    const Decimal fee =
        attorney_fee(fee_basis(sheet) == fee_on_gross ? gross : after_costs, sheet[final_::percencalc], rule);
    sheet.set(final_::balance1, after_costs);
    sheet.set(final_::attypercen, fee);
    // Less the rounded fee: were both rounded on their own, a half cent would be paid out twice.
    sheet.set(final_::balance2, after_costs - fee);
}

// Reads the balance that calculate_fee stores, so it must run after it whenever the gross, the
// costs or the percentage change. The miscellaneous amounts lower only the adjusted net, not the
// net itself.
void calculate_net(Row& sheet) {
    const Decimal net = sheet[final_::balance2] - sheet[final_::totspecial];
    const Decimal deductions = sum_of(sheet, final_::miscamt);
    sheet.set(final_::netclient, net);
    sheet.set(final_::totdeduct, deductions);
    sheet.set(final_::ajustednet, net - deductions + sheet[final_::add_medpay]);
}

} // namespace ksw
