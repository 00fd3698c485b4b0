// What Delete A Client and the mass update store. Each is one commit: all of it, or nothing.
#pragma once

#include "data/shared_tables.h"

#include <functional>

namespace ksw {

/// Deletes the current client, under the client's lock. Expenses, the final sheet, SR1 data, tasks, the
/// letter log and the scanned files stay.
tables::Outcome delete_current_client(SharedTables& shared);

/// Puts the heading line in front of the notebook of every client in view, starting the notebooks that are
/// missing. The current client stays current.
tables::Outcome head_all_notebooks(SharedTables& shared, const std::function<void(qint64 done)>& progress);

} // namespace ksw
