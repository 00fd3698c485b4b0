// The screen in which the office works on its cases. It stays open for the whole run.
#pragma once

#include "shell/screens.h"

namespace ksw {

/// The shared tables must be open.
std::unique_ptr<MainScreenHandle> v_mainscr(App& app);

} // namespace ksw
