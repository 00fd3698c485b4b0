// One desk of the busy office, and the marks by which its work is found again.
#pragma once

#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/defends.h"
#include "torture/child.h"

namespace ksw::tools {

/// Each edit reads these, and stores them all one higher.
inline constexpr std::array<Text, 3> edit_counters{auto_::employer, auto2::agtclaimno, defends::claimnum};

/// Not `Shift`: the engine desk's type of that name is linked into the same program.
struct ClerkShift {
    QString folder;
    /// Different for every process of the run.
    int number = 0;
    int seed = 0;
    /// Where the desk's clock starts. It moves only when the desk takes a key, so that desks ask for the
    /// same.
    QDateTime time;
    /// The process kills itself just before this write, which is in the middle of a commit.
    int fatal_write = 0;
};

/// Works until it is killed. Before each change it says "try", the change's mark, its kind ("add", "edit",
/// "note", "task", "letter", "archive" or "delete") and the client's key; afterwards "done" or "refused", and
/// the mark. The mark, such as "<12.345>", stands in the text of what the change stores.
[[noreturn]] void work_shift(const ClerkShift& shift, const Say& say);

} // namespace ksw::tools
