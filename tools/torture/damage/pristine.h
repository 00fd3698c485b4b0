// What every round of the damage sweep starts from: the undamaged folder, where its rows lie, and everything
// that it shows.
#pragma once

#include "torture/damage/folder_map.h"
#include "torture/damage/reads.h"

namespace ksw::tools {

/// The reads of every table of a folder, by table.
using FolderReads = std::map<std::string, TableReads>;

struct Pristine {
    /// Reads it all. Throws when the undamaged folder does not read whole.
    explicit Pristine(std::filesystem::path undamaged);

    std::filesystem::path folder;
    FolderMap map;
    std::map<std::string, ReadPlan> plans;
    FolderReads reads;
};

} // namespace ksw::tools
