// One desk of the many-desk run, and the tables that all of them change.
#pragma once

#include "platform/tables/database.h"

namespace ksw::tools {

/// The few rows that every desk changes, each with a count of its changes, the mark of the latest and a
/// log that belongs to that mark.
inline constexpr std::string_view rows_table = "rows";
inline constexpr int row_count = 5;
/// One row for each change: its mark, its kind, the row that it changed (none for a "note") and a note
/// that belongs to the mark.
inline constexpr std::string_view entries_table = "entries";

std::string row_id(int index);
/// The memo text that belongs to a mark: of any length up to a few memo blocks, and never the same twice.
std::string text_of(const std::string& mark);
/// Replaces both tables, the rows at a count of 0.
void make_desk_tables(tables::Database& database);

struct Shift {
    std::filesystem::path folder;
    /// Different for every process of the run.
    int number = 0;
    int seed = 0;
    /// The process kills itself just before this write, and first loses what it has not synced.
    long long fatal_write = 0;
    /// Its syncs keep nothing from that loss.
    bool ignores_sync = false;
};

/// Works until it is killed. Before each commit it says "try", the change's mark (such as "<12.345>"),
/// its kind and its row; afterwards "done" or "refused", and the mark. The kinds are "edit" (under the
/// row's lock), "guess" (without it, so another desk may have changed the row since it was read), "memo"
/// (under the folder's write lock) and "note" (an entry alone).
[[noreturn]] void work_at_desk(const Shift& shift);

} // namespace ksw::tools
