// The column of buttons that lead to the tabs most used, and the two panels that it opens.
#pragma once

#include "mainscreen/main_frame.h"

namespace ksw {

forms::Item side_buttons(MainFrame& frame);
forms::Item more_tabs_panel(MainFrame& frame);
forms::Item task_chooser(MainFrame& frame);

} // namespace ksw
