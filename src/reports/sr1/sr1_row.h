// The one row in which a client's SR1 answers are kept.
#pragma once

#include "data/shared_tables.h"

namespace ksw::reports {

/// A cursor of one's own on `sr1`. A data folder that lacks the table gets it.
tables::Cursor open_sr1(SharedTables& shared);
/// On no row when the client has no defendant.
tables::Cursor first_defendant(const SharedTables& shared, const QString& client_id);

/// Moves to the current client's row. The first time, it is stored with what the case knows by then; later
/// changes of the case do not reach it.
tables::Outcome find_or_add_sr1_row(tables::Cursor& answers, const SharedTables& shared);

} // namespace ksw::reports
