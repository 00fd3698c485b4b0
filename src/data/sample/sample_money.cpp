// The sample case's specials, expenses, negotiation and final sheet, which add up.
#include "data/client.h"
#include "data/sample/contacts.h"
#include "data/sample/sample.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/expenses.h"
#include "data/schema/final.h"
#include "data/settlement.h"
#include "data/standard_values.h"

namespace ksw {
namespace {

// Builds the money side of the sample case from fixed figures, with amounts such as 4862.40 given
// as whole cents to stay exact. The negotiation goes into the client row, the specials into
// `more`, and the expenses into a row of their own. Specials and expenses are also copied line by
// line to the final sheet with their running totals, and the fee and the net are calculated once
// those are in place.
Decimal cents(int amount) {
    return Decimal::scaled(amount, 2);
}

void fill_specials(Row& more, Row& sheet) {
    using namespace auto2;
    int line = 0;
    // The new totals are read and summed before set_fields writes them, and the sheet then copies
    // the updated alltotamt. Both totals build on what `more` already holds, so they must start at
    // zero. The four lines end at 13412.90 billed and 10269.13 reduced.
    const auto special = [&](const QString& provider, const char* has_lien, Decimal billed, Decimal reduced) {
        ++line;
        set_fields(more, {{doc_hosp[line], provider},
                          {lien[line], has_lien},
                          {medrepo[line], "Y"},
                          {medbill[line], billed},
                          {totamt[line], reduced},
                          {allmedbill, more[allmedbill] + billed},
                          {alltotamt, more[alltotamt] + reduced}});
        set_fields(sheet, {{final_::specmisc[line], provider},
                           {final_::comp[line], reduced},
                           {final_::totspecial, more[alltotamt]}});
    };
    special("Swiftwing Ambulance", "N", 1275, 1275);
    special(sample_contact("Hospital").company, "Y", cents(486240), 3400);
    special(sample_contact("Doctor").company, "Y", 3150, 2500);
    // Three quarters of 4125.50 is 3094.125, entered as 3094.13.
    special(sample_contact("Physical Therapy").company, "Y", cents(412550), cents(309413));
}

void add_expenses(NewRows& rows, const Row& client, Row& sheet) {
    using namespace expenses;
    Record& row = rows.add({{client_id, client[auto_::client_id]}});
    copy_name_key(client, row);
    set_fields(row, exp_desc, default_expense_descriptions());
    set_fields(sheet, final_::costdescr, default_expense_descriptions());
    // `line` must match the position of the description in the default list, which both rows
    // share. The seven amounts add up to 1165.09.
    const auto expense = [&](int line, int days_after_accident, Decimal amount) {
        set_fields(row, {{exp_date[line], client[auto_::accdate].addDays(days_after_accident)},
                         {exp_amt[line], amount},
                         {alltotexp, row[alltotexp] + amount}});
        set_fields(sheet, {{final_::cost[line], amount}, {final_::totcost, row[alltotexp]}});
    };
    expense(1, 10, 24);
    expense(4, 21, 350);
    expense(6, 21, cents(4250));
    expense(8, 304, 435);
    expense(9, 318, 95);
    expense(12, 196, cents(18675));
    expense(17, 392, cents(3184));
}

void fill_negotiation(Row& client) {
    int round = 0;
    // Amounts are strings because the columns are text. Four rounds fill all four numbered
    // columns.
    for (const auto& [days, demand, offer] :
         {std::tuple{224, "95000", "18000"}, std::tuple{266, "80000", "27500"},
          std::tuple{357, "65000", "39000"}, std::tuple{392, "52000", "48000"}}) {
        ++round;
        set_fields(client, {{auto_::offdate[round], client[auto_::accdate].addDays(days)},
                            {auto_::demand[round], demand},
                            {auto_::offer[round], offer}});
    }
    // The last offer is the settlement. The sheet holds the same 48000 as a number, so change both
    // together.
    client.set(auto_::settleamt, "48000");
}

} // namespace

void add_sample_money(NewRows& rows, Row& client, Row& more) {
    using namespace final_;
    fill_negotiation(client);
    // `sheet` is still used after add_expenses adds another row, so `rows` must keep earlier
    // references valid.
    Record& sheet = rows.add({{client_id, client[auto_::client_id]},
                              {finaldate, client[auto_::settledate].addDays(20)},
                              {settleamt, 48000},
                              {howcalc, 1},
                              {percencalc, 35},
                              {misc[1], "Med-pay reimbursement"},
                              {miscamt[1], 2500},
                              {add_medpay, 5000}});
    copy_name_key(client, sheet);
    fill_specials(more, sheet);
    add_expenses(rows, client, sheet);
    // The sample office has no marker file that takes 33.33 % as a third.
    calculate_fee(sheet, ThirdRule::off);
    calculate_net(sheet);
}

} // namespace ksw
