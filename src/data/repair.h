// Mending a damaged data folder as far as that can be done without guessing, and saying what is left.
#pragma once

#include "data/reindex.h"

namespace ksw {

/// What a repair did and what it could not do, one line each, naming the table's file.
struct Repaired {
    QStringList taken_back;
    QStringList left;
    bool every_index_rebuilt = false;
};

/// Sets aside an unfinished save of the journal that belongs to another folder or moment, then takes back the
/// whole, well-formed rows that each table of the folder and its archive holds past its header's count, and
/// writes every index file anew. Throws `tables::InUse`, having changed nothing but that journal, while any
/// desk has a table of the folder open.
Repaired repair_folder(tables::Database& database);

/// Throws what a save would meet first when a file of the table is out of step with the others; an older memo
/// file is named with the clients whose texts it does not hold.
void require_in_step(tables::Database& database, const std::string& table);

/// The faults under the cure of each, and a last line on the order in which to apply the cures. `folder` is
/// as the user gave it, for the commands.
QString describe_faults(const QList<FolderFault>& faults, const QString& folder);

} // namespace ksw
