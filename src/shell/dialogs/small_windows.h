// The window that the small two-line dialogs share.
#pragma once

#include "platform/forms/kit.h"
#include "shell/app.h"

namespace ksw {

class SmallWindow : public forms::Screen {
public:
    SmallWindow(Desk& desk, const QString& name, QPoint offset = {});

    /// Shows the lines over the controls, and waits. The item named "first" takes the focus.
    void ask(const QString& line1, const QString& line2, const forms::Items& controls);
    /// As `ask`, until the box is left. False when the user gave up with Escape.
    bool ask_for(const QString& line1, const QString& line2, forms::Box box);

    bool press_escape() override;
};

} // namespace ksw
