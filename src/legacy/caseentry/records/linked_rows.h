// A client's rows in the child tables, whichever set of screens stored them. The current screens link by
// `client_id`; the older ones by copies of the names and accident date, or in `defends` by the case number.
//
// `child` is a cursor of one's own on `auto2`, `clidocs`, `comments`, `defends`, `expenses` or `final`, in
// any order. `client` is a row of `auto`, or a copy of one.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

/// Those with the client's `client_id`, then those that have none and carry the older link; each kind in the
/// order in which they were added. The doctors of witnesses are left out.
std::vector<RecordNumber> linked_rows(const tables::Cursor& child, const Row& client);
/// To `preferred` if that is one of them, else to the first, or past the last row.
bool go_to_linked_row(tables::Cursor& child, const Row& client, RecordNumber preferred = 0);
/// A pending row that carries both links.
void append_linked_row(tables::Cursor& child, const Row& client);
/// Gives the cursor's row the client's key, pending, if it has only the older link, so that the current
/// screens find it too. A defendant keeps only its case number, which links it to every client of the case.
void claim_older_row(tables::Cursor& child, const Row& client);
/// To the client's first row, which is stored at once if there is none. Two users who do this together leave
/// one row. Without a client it stores nothing and leaves the cursor on no row.
tables::Outcome ensure_linked_row(tables::Cursor& child, const Row& client);

} // namespace ksw
