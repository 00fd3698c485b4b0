// Following the cure that a message names, as the office would, and reading the folder again.
#pragma once

#include "torture/damage/commit_check.h"
#include "torture/damage/damages.h"

namespace ksw::tools {

/// A message that named a fault, and the cure that goes with it; none for a refusal, which names no fault.
struct Named {
    std::string text;
    std::optional<tables::Cure> cure;
};

struct Cured {
    /// In the order in which they were run: "reindex", "repair", "the backup of auto.dbf".
    std::vector<std::string> run;
    /// Why the folder is not mended, or which row shows a text that is not its own; empty when all is well.
    std::string failure;
};

/// Empty when every row of the folder reads, and each of its fields shows a text that its row has held, one
/// that a commit of the round wrote to it, or an emptied memo; otherwise the first that does not.
std::string foreign_text(const Pristine& pristine, const Damage& damage, tables::Database& desk,
                         const CommitCheck& commits);

/// Runs the cures that `named` name, as `verify` orders them: `repair` or else `reindex`, then the backup,
/// which here is the undamaged folder, put back for the tables whose files a message names (the whole folder
/// when it names none). While `verify` then names new faults, their cures follow, a few times at most; but a
/// fault of a table that the last `repair` or `reindex` was run for means that it did not mend. Then every
/// row must read, and each field show a text that its row has held or that a commit of the round wrote to
/// it, or be an emptied memo; the damaged table must take a new row. Nobody may be using the folder.
Cured follow_cures(const Pristine& pristine, const Damage& damage, const std::filesystem::path& folder,
                   const std::vector<Named>& named, const CommitCheck& commits);

} // namespace ksw::tools
