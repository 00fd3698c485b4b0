// Finding a client by its key, and the rows of other tables that carry that key.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

/// To that client, if the cursor's view shows it. Otherwise past the last row.
bool go_to_client(tables::Cursor& clients, const QString& client_id);
/// Whether another stored client has the case number of the current row. A blank number is nobody's.
bool shares_case_number(const tables::Cursor& client);

// `child` is in `client_id` order.

/// The keys of that client's rows.
tables::KeyRange rows_of_client(const Row& client);
/// Stands on the client's first row, if there is one.
bool seek_client(tables::Cursor& child, const Row& client);
/// A pending row that holds only the client's key.
void append_for_client(tables::Cursor& child, const Row& client);

} // namespace ksw
