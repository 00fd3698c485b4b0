// What every round of the damage sweep starts from: the undamaged folder, where its rows lie, everything that
// it shows, and its files as they stood at earlier moments and in another folder.
#pragma once

#include "torture/damage/folder_map.h"
#include "torture/damage/history.h"
#include "torture/damage/reads.h"

namespace ksw::tools {

/// The reads of every table of a folder, by table.
using FolderReads = std::map<std::string, TableReads>;

struct Pristine {
    /// Reads it all. Throws when the undamaged folder does not read whole.
    Pristine(std::filesystem::path undamaged, std::vector<Version> past, OwnTexts earlier);

    std::filesystem::path folder;
    FolderMap map;
    /// Each reads a row past the last, where a row added by another program would be.
    std::map<std::string, ReadPlan> plans;
    FolderReads reads;
    std::vector<Version> past;
    /// What each field of each row has held, here and at the earlier moments: a row's own texts.
    OwnTexts own;
};

} // namespace ksw::tools
