// Taking the money steps over into the disbursement sheet.
#include "data/disbursement_sheet.h"

#include "data/marker_files.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/expenses.h"
#include "data/schema/final.h"
#include "platform/fields/display.h"

namespace ksw {

// Rebuilds a client's disbursement sheet from the settlement, the expenses and the specials. The
// figures are copied first and the fee and net worked out from them afterwards, with the third
// rule switched on by the presence of a marker file. Opening a sheet and renewing a stored one
// share take_over_earlier_steps; renew_sheet adds the lock, the search and the commit.
ThirdRule office_third_rule(const SharedTables& tables) {
    return has_marker(tables.ksw_start_dir(), marker::att_calc_as_third) ? ThirdRule::on : ThirdRule::off;
}

void copy_earlier_steps(Row& sheet, const Row& client, const Row& specials, const Row& expenses) {
    sheet.set(final_::settleamt, leading_number(client[auto_::settleamt]));
    // The lines count from 1, so the loop includes size() itself.
    for (int line = 1; line <= final_::cost.size(); ++line) {
        sheet.set(final_::costdescr[line], expenses[expenses::exp_desc[line]]);
        sheet.set(final_::cost[line], expenses[expenses::exp_amt[line]]);
    }
    sheet.set(final_::totcost, expenses[expenses::alltotexp]);
    for (int line = 1; line <= final_::comp.size(); ++line) {
        sheet.set(final_::specmisc[line], specials[auto2::doc_hosp[line]]);
        sheet.set(final_::comp[line], specials[auto2::totamt[line]]);
    }
    sheet.set(final_::totspecial, specials[auto2::alltotamt]);
}

// The fee comes first, because the net depends on it.
void work_out_sheet(Row& sheet, ThirdRule rule) {
    calculate_fee(sheet, rule);
    calculate_net(sheet);
}

tables::Cursor expenses_of_current_client(const SharedTables& tables) {
    // The expenses screen may have left the shared cursor on another client's pending row.
    tables::Cursor expenses = tables.expenses.mirror();
    // The result may be ignored: without a match the cursor has no row, which copy_earlier_steps
    // accepts.
    expenses.lookup("client_id", whole_key(expenses::client_id, tables[auto_::client_id]));
    return expenses;
}

void take_over_earlier_steps(SharedTables& tables, Row& sheet, ThirdRule rule) {
    tables.auto_.refresh();
    tables.auto2.refresh();
    copy_earlier_steps(sheet, tables.auto_, tables.auto2, expenses_of_current_client(tables));
    work_out_sheet(sheet, rule);
}

tables::Outcome renew_sheet(SharedTables& tables) {
    // Without a stored client there is no sheet to renew, and the empty outcome reports nothing
    // done.
    if (!tables.auto_.on_stored_row())
        return {};
    tables::Cursor sheet = tables.open(final_::table, "client_id");
    // Taken before the seek and held until the function returns, so that no other desk can write
    // between the reading of the sheet and its commit.
    const auto writing = tables.database().lock_for_writing();
    if (!sheet.seek(whole_key(final_::client_id, tables[auto_::client_id])))
        return {};
    take_over_earlier_steps(tables, sheet, office_third_rule(tables));
    return sheet.commit();
}

} // namespace ksw
