// Tool buttons over the same commands that menus have.
#include "platform/forms/tool_bar.h"

#include "platform/forms/form.h"
#include "platform/forms/theme.h"

#include <QAction>
#include <QBoxLayout>
#include <QToolButton>

namespace ksw::forms {

// Builds a row of buttons when the form asks for its widget, from a copy of the tools that the
// closure keeps. Each entry becomes an action on the bar, and its button takes that action as
// default, so both share one state and one handler.
Element tool_bar(std::vector<Tool> tools) {
    return custom([tools = std::move(tools)](Form& form) {
        auto* bar = new QWidget;
        auto* line = new QHBoxLayout(bar);
        line->setContentsMargins({});
        line->setSpacing(1);
        for (const Tool& tool : tools) {
            add_entries(form.ui(), *bar, {tool.entry});
            // The button is tied to whichever action is last on the bar, so this must append the
            // entry's own action last.
            QAction* action = bar->actions().back();
            action->setIconText(tool.entry.caption);
            if (!tool.icon.isEmpty())
                action->setIcon(icon(tool.icon));
            auto* button = new QToolButton;
            button->setDefaultAction(action);
            button->setAccessibleName(tool.entry.caption);
            button->setPopupMode(QToolButton::InstantPopup);
            button->setFocusPolicy(Qt::NoFocus);
            line->addWidget(button);
        }
        return bar;
    });
}

} // namespace ksw::forms
