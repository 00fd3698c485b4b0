// Packing tables and rebuilding their indexes. A table is taken exclusively before any of its files is
// touched, and is built aside, so a second user or a crash leaves it as it was.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/maintenance.h"

#include <QStringList>

namespace ksw {

/// Drops the deleted rows and those that `keep` rejects, and leaves the table with exactly its proper tags,
/// whatever state its index file was in.
void pack_and_reindex(tables::Database& database, std::string_view table,
                      const tables::Progress& progress = {}, const tables::Filter& keep = {});

/// As `pack_and_reindex` for the tasks, which it also sorts by client, and rids of those that were due more
/// than 90 days ago, of duplicates and of those without an owner. `notes_sort` is left as a copy.
void rebuild_tasks(tables::Database& database, QDate today, const tables::Progress& progress = {});

/// Writes every index file of the folder and its archive anew, and removes no row. One line for each table
/// that could not be done, as `table_left_as_it_was` gives it. Throws `tables::WrittenByNewer`, touching
/// nothing, for a folder that a newer Kestrowe wrote.
QStringList rebuild_all_indexes(tables::Database& database);

/// For a table that keeps no tags, whose header claims an index that is not there (a flipped bit of its
/// flags): clears the claim, as writing the tags anew clears it for a table that has some. Leaves any other
/// fault of the table for verify to name. Returns whether it cleared one.
bool clear_index_claim(tables::Database& database, const std::string& table);

/// One line that names the file that `error` reports, why the job could not change it, and the cure.
QString table_left_as_it_was(const tables::Error& error);

/// A fault of the folder, and what mends it.
struct FolderFault {
    QString text;
    tables::Cure cure;
};

/// Checks every table of the folder and its archive: each tag against the rows and against the tag that the
/// table should have, each memo, and the rows past the header's count. One line for each fault, naming the
/// table; none for a sound folder. Everybody's saves wait while a table is read.
QList<FolderFault> verify_all_tables(tables::Database& database);

} // namespace ksw
