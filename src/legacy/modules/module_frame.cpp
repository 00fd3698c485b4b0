// Entering and leaving an older screen, and finding its row.
#include "legacy/modules/module_frame.h"

#include "legacy/caseentry/records/linked_rows.h"
#include "shell/dialogs.h"

namespace ksw {

// Gives the older client screens their common steps for entering, leaving, storing and finding a
// row. The editing flag is cleared before the InModule is built, so that no earlier value can be
// restored on leaving. The caller must keep the returned object for as long as its screen runs.
InModule enter_module(App& app, const QString& whereami) {
    app.state.editing = false;
    return {app, whereami};
}

forms::Action store_and_close(App& app, forms::Screen& screen, std::function<bool()> store) {
    return [&app, &screen, store = std::move(store)] {
        if (app.ui.passes(store) ||
            fox_yesno2(app, "Your Changes Have NOT Been Saved.", "Leave Without Them?"))
            screen.close();
    };
}

forms::EditPolicy stored_or_undone(App& app, forms::EditPolicy storing) {
    // The capture copies the old handler before the assignment replaces it, so the new one calls
    // the old and not itself. The policy passed in must therefore have an after_edit.
    storing.after_edit = [&app, store = storing.after_edit](Row& row, const Field& field) {
        if (app.ui.passes([&] { return store(row, field); }))
            return true;
        if (!fox_yesno2(app, "Your Change Has NOT Been Saved.", "Undo It?"))
            return false;
        // The row must be a Cursor, or the cast throws. All its pending changes are dropped, not
        // only this field's, and returning true then lets the user leave the box.
        dynamic_cast<tables::Cursor&>(row).revert();
        return true;
    };
    return storing;
}

void claim_linked_row(tables::Cursor& child, const Row& client) {
    if (go_to_linked_row(child, client))
        claim_older_row(child, client);
    else
        append_linked_row(child, client);
}

} // namespace ksw
