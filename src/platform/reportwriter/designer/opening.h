// Which layout the designer opens: the stored one, an empty one in place of a damaged one, or the changes
// that were kept when its window last closed without asking.
#pragma once

#include "platform/forms/ui.h"
#include "platform/reportwriter/layout/store.h"

#include <optional>

namespace ksw::reportwriter {

/// Where the changes of a window that closed without asking are kept.
QString unsaved_name(const QString& layout);

/// A damaged layout is replaced only when the user agrees, and then saves. Nothing when the user declines.
std::optional<Layout> layout_to_edit(forms::Ui& ui, const LayoutStore& store, const QString& name);

struct KeptChanges {
    bool taken = false;
    bool saved_since = false; ///< The layout has been saved again after they were kept.
};

/// Offers the changes that were kept when the layout's window last closed without asking, and puts them in
/// place of `layout` when the user takes them. They are taken away from the folder either way.
KeptChanges take_kept_changes(forms::Ui& ui, const LayoutStore& store, Layout& layout);

} // namespace ksw::reportwriter
