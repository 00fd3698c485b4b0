// The client's row of `expenses`, which comes into being with its first Save.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

/// Stands the cursor on the client's row. A client without one gets a pending row with the usual
/// descriptions.
void find_or_start_expenses(tables::Cursor& expenses, const QString& client_id);
/// Whether the current row is such a pending one, with nothing entered yet.
bool is_untouched_expenses_row(const tables::Cursor& expenses);
/// Refuses a new row when a colleague has given the client one meanwhile: only one would reach the sheet.
tables::Outcome store_expenses(tables::Cursor& expenses);

} // namespace ksw
