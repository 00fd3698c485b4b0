// New rows for the client's own doctors. `doctors` is a cursor on `clidocs` in `client_id` order.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

/// Whether the row still holds the clinic name that a new doctor starts with.
bool is_placeholder_doctor(const Row& doctor);
/// A pending row.
void append_doctor(tables::Cursor& doctors, const Row& client);

// These two store at once, and leave `doctors` on the row.

/// Takes the client's placeholder if there is one already. The detached rows of all clients go with it.
tables::Outcome add_placeholder_doctor(tables::Cursor& doctors, const Row& client);
/// Adds an empty row, unless the client has a doctor; then the cursor stays where it is.
tables::Outcome ensure_doctor(tables::Cursor& doctors, const Row& client);

} // namespace ksw
