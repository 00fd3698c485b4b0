// A line of small commands that leave the focus where it is.
#pragma once

#include "platform/forms/item.h"
#include "platform/forms/menu.h"

namespace ksw::forms {

struct Tool {
    MenuEntry entry; ///< One that has entries drops them down.
    QString icon{};  ///< Shown in place of the caption.
};

Element tool_bar(std::vector<Tool> tools);

} // namespace ksw::forms
