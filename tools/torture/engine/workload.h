// A mixed workload for the crash run: steps that must each happen whole or not at all.
#pragma once

#include "platform/tables/database.h"

namespace ksw::tools {

/// Runs an action that may fail. A step hands it the commit, so that a failed one is tried again with the
/// same cursors, as a user would.
using Attempt = std::function<void(const std::function<void()>&)>;

struct WorkStep {
    std::string name;
    /// Does the same whenever it starts from the same tables.
    std::function<void(tables::Database&, const Attempt&)> run;
};

/// Starts from an empty folder.
std::vector<WorkStep> make_workload(unsigned seed);

struct FolderState {
    /// Fields, tags, rows and memos of every table, as text.
    std::string contents;
    std::vector<std::string> faults;
};

FolderState examine(tables::Database& database);

} // namespace ksw::tools
