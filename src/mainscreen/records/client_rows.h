// The current client's rows in the shared tables: reaching, completing, adding and reverting them.
#pragma once

#include "data/client_links.h"
#include "data/shared_tables.h"

#include <QDateTime>

namespace ksw {

/// The cursors in which the main screen's changes wait for Save.
std::vector<tables::Cursor*> case_cursors(SharedTables& tables);
/// What is pending in them for the current client. The money steps may have left changes for others there.
std::vector<tables::Changes> changes_of_client(SharedTables& tables);
/// The fields that are pending in the rows that the money steps share with the main screen.
tables::FieldNames pending_case_fields(const SharedTables& tables);

/// Stores a row with only the current client's key in `child`, unless the client has one there. Two users who
/// do this at once leave one row, and a client who has just been archived or deleted gets none.
tables::Outcome add_missing_row(SharedTables& tables, tables::Cursor& child);
/// Older work-comp cases hold their W.C.A.B. number in `auto2.attorney`. This stores it as the claim number
/// too, unless there is one, or another user holds the client.
void copy_older_claim_number(SharedTables& tables);

/// What a new case holds before anything is typed into it, whichever screen adds it.
void set_new_client_defaults(Row& client, QDate today);
/// Appends a pending pair of rows with the next case number, and makes that client current.
void append_new_client(SharedTables& tables, const QDateTime& now);
/// Drops the `changes_of_client`. After a client who was never stored there is no current row.
void revert_client(SharedTables& tables);
/// Drops the defendants, witnesses and doctors that were added but never typed into.
void drop_added_rows(SharedTables& tables);

} // namespace ksw
