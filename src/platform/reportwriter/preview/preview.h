// The preview: pages with the buttons to turn and zoom them.
#pragma once

#include "platform/forms/item.h"
#include "platform/forms/ui.h"
#include "platform/reportwriter/paging/pages.h"

namespace ksw::reportwriter {

/// For setting into any screen. `last` ends its line of buttons. The pages must outlive the form.
forms::Item preview(const Pages& pages, const forms::Item& last = {});
/// In a modal window of its own; without a size, a large one.
void show_preview(forms::Ui& ui, const Pages& pages, const QString& title, QSize size = {});

} // namespace ksw::reportwriter
