// The image program that an office may keep in its data folder, and the scanner of a desk without it.
#pragma once

#include "shell/app.h"

namespace ksw::reports {

/// Whether the data folder holds it and this computer may run it.
bool has_image_program(const App& app);
/// Does not wait for it. False when it is not there or would not start.
[[nodiscard]] bool start_image_program(App& app, const QStringList& arguments);

/// SANE's name for the scanner that was chosen at this desk; empty before one has been.
QString chosen_scanner(const App& app);

} // namespace ksw::reports
