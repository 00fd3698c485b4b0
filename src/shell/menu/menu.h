// The main menu bar.
#pragma once

#include "platform/forms/menu.h"
#include "shell/app.h"

namespace ksw {

/// Its commands come from `app.screens`.
std::vector<forms::MenuEntry> brennock_menu(App& app);
/// The entries of the Edit popup, which work on the text box that has the focus in the main window.
std::vector<forms::MenuEntry> edit_popup(forms::Ui& ui);

} // namespace ksw
