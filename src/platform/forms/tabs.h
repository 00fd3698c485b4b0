// Pages behind tabs. Which one shows is a variable of the screen, counted from 1: set it to turn the page.
#pragma once

#include "platform/forms/item.h"

#include <QColor>

namespace ksw::forms {

struct Tab {
    QString caption;
    Item page;
    QString tip;
    Condition enabled;
    Action on_show;  ///< When it becomes the page in front, by whatever means.
    Action on_hide;  ///< When another page of its set does.
    Action on_click; ///< When the user chooses its tab.
};

struct TabsOptions {
    int* current;
    std::vector<Tab> tabs;
    QColor marker;
    Action on_click;
    int margin = 6;
};

class Tabs : public Configured<Tabs, TabsOptions> {
public:
    Tabs(int& current, std::vector<Tab> tabs);

    /// The colour of the tab in front.
    Tabs& marker(QColor color) { return with(&TabsOptions::marker, color); }
    /// When the user chooses any tab.
    Tabs& on_click(Action action) { return with(&TabsOptions::on_click, std::move(action)); }
    Tabs& margin(int pixels) { return with(&TabsOptions::margin, pixels); }
};

} // namespace ksw::forms
