// Opening a layout in the designer.
#include "platform/reportwriter/designer/opening.h"

#include "platform/forms/messages.h"
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/layout/format.h"

namespace ksw::reportwriter {

using forms::Icon;

// Settles which layout the designer starts with. Kept changes live in the same store as the layout
// itself, under its base name with a suffix, and replace the layout that the caller has already
// obtained.
QString unsaved_name(const QString& layout) {
    return LayoutStore::base_name(layout) + "~unsaved";
}

KeptChanges take_kept_changes(forms::Ui& ui, const LayoutStore& store, Layout& layout) {
    const QString kept = unsaved_name(layout.name);
    if (!store.has_own(kept))
        return {};
    // Both times have to be read before the kept copy is removed below.
    const bool saved_since = store.saved_at(layout.name) > store.saved_at(kept);
    std::optional<Layout> changes;
    if (ask(ui, "When this layout was last closed, it had changes that were not saved. They were kept.\n\n"
                "Open them in place of the saved layout?")) {
        try {
            changes = store.load(kept);
        } catch (const Error& error) {
            // The copy is removed after this failure as well, and `layout` stays as it was.
            tell(ui, error.message(), Icon::warning);
        }
    }
    store.remove(kept);
    if (!changes)
        return {};
    changes->name = layout.name;
    layout = *std::move(changes);
    return {true, saved_since};
}

std::optional<Layout> layout_to_edit(forms::Ui& ui, const LayoutStore& store, const QString& name) {
    try {
        if (store.contains(name))
            return store.load(name);
    } catch (const LayoutError& error) {
        if (!ask(ui, error.message() + "\n\nStart an empty layout in its place?"))
            return {};
    }
    // Reached when nothing is stored under the name, or when the user agreed to replace a damaged
    // layout. Errors other than `LayoutError` pass to the caller.
    return Layout{.name = LayoutStore::base_name(name),
                  .page = {.margins = QMarginsF() + inch},
                  .normal = {.font = serif_font, .size = 12}};
}

} // namespace ksw::reportwriter
