// Deleting one of a client's doctors, defendants or witnesses.
#pragma once

#include "data/client_links.h"

namespace ksw {

/// Cuts the current row loose from its client and empties `blanked` in it, at once and alone. What was
/// pending in that row is dropped, and the cursor is left on no row. After a refusal nothing has changed.
tables::Outcome detach_row(tables::Cursor& child, const std::vector<Field>& blanked = {});

} // namespace ksw
