// What becomes of the client being edited when the user ends the run.
#pragma once

#include "mainscreen/main_frame.h"

namespace ksw {

/// Asks whether to save the client being edited, and saves it on Yes. False when the user goes back to the
/// typing, or Save has refused it; true outside edit mode, and on No, which leaves the change for the end of
/// the run to drop.
[[nodiscard]] bool settle_before_exit(MainFrame& frame);

} // namespace ksw
