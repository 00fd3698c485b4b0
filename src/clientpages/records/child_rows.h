// A client's doctors, defendants and witnesses. Each cursor is in `client_id` order.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

/// The keys of that client's rows.
tables::KeyRange rows_of_client(const Row& client);
/// Stands on the client's first row, if there is one.
bool seek_client(tables::Cursor& child, const Row& client);
/// A pending row that holds only the client's key.
void append_for_client(tables::Cursor& child, const Row& client);
/// Cuts the current row loose from its client and empties `blanked` in it, at once and alone. What was
/// pending in that row is dropped, and the cursor is left on no row. After a refusal nothing has changed.
tables::Outcome detach_row(tables::Cursor& child, const std::vector<Field>& blanked = {});

} // namespace ksw
