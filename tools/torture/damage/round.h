// One round of the damage sweep: a fresh copy of the folder, one damage, a user's work on it, and the
// verdict.
#pragma once

#include "torture/damage/damages.h"
#include "torture/damage/pristine.h"

namespace ksw::tools {

enum class Verdict { named, harmless, in_data, silent, worse, crashed };
inline constexpr std::array<std::string_view, 6> verdict_names{"named",  "harmless", "in the data",
                                                               "silent", "worse",    "crashed"};

struct RoundResult {
    Verdict verdict = Verdict::harmless;
    /// What named it, or what went wrong in silence.
    std::string note;
    /// For a named damage: that the cures were followed, those that were run, in order (none when nothing
    /// called for one), and whether they mended the folder.
    bool followed = false;
    std::vector<std::string> cures;
    bool mended = false;
};

/// Copies the undamaged folder to `work`, which must not exist, and damages the copy. Then verifies it, reads
/// it, commits an append and a change to the damaged table (`auto` when the journal was hit), and reads and
/// verifies it again. A damage that something named is then cured as the message says, and the folder read
/// again. An exception other than the engine's `tables::Error` passes through.
RoundResult try_damage(const Pristine& pristine, const Damage& damage, const std::filesystem::path& work,
                       bool read_checks, std::mt19937& random);

} // namespace ksw::tools
