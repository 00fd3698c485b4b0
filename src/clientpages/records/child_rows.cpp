// The row stays in its table, without a key.
#include "clientpages/records/child_rows.h"

#include "data/schema/auto.h"

namespace ksw {

tables::Outcome detach_row(tables::Cursor& child, const std::vector<Field>& blanked) {
    if (!child.has_row())
        return {};
    // The clone carries the change alone, so pending edits in `child` are not committed with it. A
    // row that was never stored, or is no longer found, skips the commit and is just dropped.
    tables::Cursor stored = child.clone();
    if (child.on_stored_row() && stored.go(child.record_number())) {
        stored.clear(auto_::client_id);
        for (const Field& field : blanked)
            stored.clear(field);
        if (tables::Outcome outcome = stored.commit(); !outcome)
            return outcome;
    }
    child.revert_row();
    child.go_past_last();
    return {};
}

} // namespace ksw
