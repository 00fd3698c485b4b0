// The client's row of `final` as the sheet's screens store it, and what they show of it.
#pragma once

#include "data/disbursement_sheet.h"
#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

using SheetChange = std::function<void(Row& sheet)>;

/// Stands `sheet`, a cursor in `client_id` order, on the client's row and stores `change`. A client without a
/// row gets one, and only one however many users come at once.
tables::Outcome open_sheet(tables::Cursor& sheet, const QString& client_id, const SheetChange& change);

/// Stores what is pending in `sheet` and the results of `change` in one commit. Both are applied to the row
/// as it is stored by now, so the figures add up even when a colleague has the same sheet open. After a
/// refusal `sheet` is as it was.
tables::Outcome store_sheet(tables::Cursor& sheet, const SheetChange& change);

/// An empty line and then the eighteen expenses, with their amounts in a column.
QString costs_list(const Row& expenses);
/// "Zavi Brindle Sample"
QString name_on_sheet(const Row& client);

} // namespace ksw
