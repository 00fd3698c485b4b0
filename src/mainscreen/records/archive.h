// Moving a closed case into the archive folder.
#pragma once

#include "platform/tables/database.h"

#include <QString>

namespace ksw {

/// Moves the client's rows of the `archived_tables` in one commit, under the client's lock; the rows in other
/// tables stay. It is refused while another user holds the client, and when the client is gone.
tables::Outcome archive_client(tables::Database& database, const QString& client_id);

} // namespace ksw
