// The client's disbursement sheet as the earlier money steps make it, for the sheet itself and for whatever
// prints it: one rule, so that a letter and the sheet never disagree.
#pragma once

#include "data/settlement.h"
#include "data/shared_tables.h"

namespace ksw {

/// One switch for the whole office, read afresh each time.
ThirdRule office_third_rule(const SharedTables& tables);

/// Overwrites the gross, the costs and the specials. The totals are taken as stored, not added up again.
/// `expenses` may be without a row.
void copy_earlier_steps(Row& sheet, const Row& client, const Row& specials, const Row& expenses);

/// The fee, the balances, the net and the adjusted net. Always both pages, so that nothing prints a net that
/// belongs to an earlier fee.
void work_out_sheet(Row& sheet, ThirdRule rule);

/// The current client's row of `expenses` with this desk's pending amounts, if there is one. It reads through
/// the shared cursor, which stays where it is and must outlive it.
tables::Cursor expenses_of_current_client(const SharedTables& tables);

/// Takes the gross, the costs and the specials of the current client as this desk has them, its pending
/// changes included, and works out every figure that follows. A colleague's stored changes are read first.
/// Moves none of the shared cursors.
void take_over_earlier_steps(SharedTables& tables, Row& sheet, ThirdRule rule);

/// Brings the current client's stored sheet up to date as opening it does, for whatever is about to print
/// it. A client without a sheet is left without one. After a refusal the sheet is as it was.
[[nodiscard]] tables::Outcome renew_sheet(SharedTables& tables);

} // namespace ksw
