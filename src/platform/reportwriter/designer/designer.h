// The layout designer, which edits a layout as a word processor edits a letter.
#pragma once

#include "platform/forms/ui.h"
#include "platform/reportwriter/compose/context.h"
#include "platform/reportwriter/layout/store.h"

namespace ksw::reportwriter {

struct DesignerOptions {
    QString title;
    QSize size;
    forms::Action on_activity{}; ///< Whenever the user types, or moves in the text.
};

/// Modal, under a menu bar of its own. A layout that the store lacks starts empty. The context says what can
/// be inserted, and gives the preview its values.
void show_designer(forms::Ui& ui, const LayoutStore& store, const QString& name, const Context& context,
                   const DesignerOptions& options);

} // namespace ksw::reportwriter
