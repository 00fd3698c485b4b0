// Gives a borrowed cursor back as it was.
#include "platform/tables/cursors/cursor_state.h"

#include <algorithm>

namespace ksw::tables {

CursorGuard::CursorGuard(Cursor& cursor) : cursor_(CursorState::of(cursor)), view_(cursor.view()) {
    for (CursorState* member : cursor_.family())
        rows_.emplace_back(member, member->on_row() ? member->record : 0);
}

CursorGuard::~CursorGuard() {
    try {
        cursor_.set_view(std::move(view_));
        const auto held = cursor_.hold();
        // The family as it is now, since a child may have been closed meanwhile.
        for (CursorState* member : cursor_.family()) {
            const auto saved = std::find_if(rows_.begin(), rows_.end(),
                                            [member](const auto& row) { return row.first == member; });
            if (saved != rows_.end())
                member->go(saved->second);
        }
    } catch (const std::exception&) {
        // A destructor cannot report. No row is safer than the wrong one, and the next read reports it.
        cursor_.stand_off(Standing::past_last);
    }
}

} // namespace ksw::tables
