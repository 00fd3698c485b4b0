// A small sound table to be damaged, and a use of it that reaches every part of its files.
#pragma once

#include "support/disk/simulated_disk.h"

namespace ksw::testing {

/// Holds data/sample.dbf, .fpt and .cdx, with tags several levels deep and a list of free nodes.
std::unique_ptr<SimulatedDisk> disk_with_sample_table();

/// Reads, changes and packs the table, going on after each `Error`. Returns their messages and what
/// `verify` found.
std::vector<std::string> exercise_sample_table(SimulatedDisk& disk);

} // namespace ksw::testing
