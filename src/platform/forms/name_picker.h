// A file picker for screens that open a file or start a new one.
#pragma once

#include "platform/forms/pickers.h"

namespace ksw::forms {

/// As `pick_file`, but the name of a file that does not exist yet may be typed too.
std::optional<QString> pick_file_or_new_name(Ui& ui, const FileRequest& request);

} // namespace ksw::forms
