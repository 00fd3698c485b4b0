// A menu bar as a declaration.
#pragma once

#include "platform/forms/ui.h"

#include <QKeySequence>

class QMenuBar;

namespace ksw::forms {

/// A command, a submenu (it has entries), or a separator (it has no caption). A command without an action
/// is disabled. Separators are drawn as they stand, two in a row as two lines.
struct MenuEntry {
    QString caption;
    Action action;
    std::vector<MenuEntry> entries;
    QKeySequence key;
    QString hint; ///< For the status bar.
    Condition enabled, checked;
    /// Works on the box that the user is in, so it does not leave that box first as other commands do.
    bool keeps_focus = false;
};

/// Adds them to any widget that shows actions.
void add_entries(Ui& ui, QWidget& parent, const std::vector<MenuEntry>& entries);
void fill_menu_bar(Ui& ui, QMenuBar& bar, const std::vector<MenuEntry>& entries);

} // namespace ksw::forms
