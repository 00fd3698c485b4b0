// One visit of the monkey to a new office.
#pragma once

#include "torture/child.h"

namespace ksw::tools {

struct Visit {
    /// Decides the office, the screen that the monkey keeps coming back to, and all that it does there.
    int seed = 1;
    int actions = 0;
    /// A name that `kestrowe --run` takes, in place of the screen that the seed would choose.
    QString run{};
};

/// Takes over the process. Says "action", "screen", "run" and "fault", each with a text.
void pay_visit(const Visit& visit, const QString& empty_folder, const Say& say);

} // namespace ksw::tools
