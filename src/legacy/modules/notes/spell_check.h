// Going through a text's unknown words with the user.
#pragma once

#include "platform/forms/ui.h"

namespace ksw {

/// The corrected text; nothing when the user cancelled, or was told that there is no dictionary.
std::optional<QString> check_spelling(forms::Ui& ui, const QString& text);

} // namespace ksw
