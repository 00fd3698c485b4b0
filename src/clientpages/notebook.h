// The current client's notebook: starting it, and adding entries to it.
#pragma once

#include "data/shared_tables.h"

#include <QDateTime>

namespace ksw {

/// The first line of an entry. It ends in a line feed and then a carriage return, as stored entries do.
QString entry_stamp(const QDateTime& moment, const QString& initials);
/// More than one character. Save adds nothing less to the notebook.
bool is_entry(const QString& text);
/// The stamp runs on in the line of the previous entry's closing hyphen. One character is no entry.
QString with_entry(const QString& notebook, const QString& entry);

/// Gives the client a `comments` row unless there is one. Its header takes over the driver of a new
/// passenger, except in a work-comp case. Nothing else that is pending is stored with it.
tables::Outcome start_notebook(SharedTables& tables);
/// Commits `changes` and everything pending in `comments` as one, with the entry added to the notebook as it
/// is stored at that moment. After a refusal the entry is not in the notebook, so the call can be repeated.
tables::Outcome commit_with_entry(SharedTables& tables, std::vector<tables::Changes> changes,
                                  const QString& entry);

} // namespace ksw
