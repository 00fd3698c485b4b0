// The folders and files that every start completes.
#pragma once

#include "shell/app.h"

namespace ksw {

/// What cannot be made is reported in one message, and the run goes on.
void complete_office_folders(App& app);

} // namespace ksw
