// Walking the rows that a grid lists, without moving the grid's cursor.
#pragma once

#include "platform/forms/grid.h"

namespace ksw::forms {

/// The moves are a cursor's, and so are their results. They follow the cursor's order, or the grid's own.
class ListedRows {
public:
    ListedRows(const GridOptions& options, const tables::KeyRange& range);

    const Row& row() const { return cursor_; }
    bool has_row() const { return cursor_.has_row(); }
    RecordNumber record_number() const { return cursor_.record_number(); }
    double fraction() const;

    bool first() { return sorted_ ? go_to_place(0) : cursor_.first(); }
    bool last() { return sorted_ ? go_to_place(std::ssize(*sorted_) - 1) : cursor_.last(); }
    bool next() { return sorted_ ? go_to_place(place_ + 1) : cursor_.next(); }
    bool previous() { return sorted_ ? go_to_place(place_ - 1) : cursor_.previous(); }
    /// False too for a row that is not listed.
    bool go(RecordNumber record);
    bool go_fraction(double fraction);

private:
    bool go_to_place(std::ptrdiff_t place);

    tables::Cursor cursor_;
    std::shared_ptr<const std::vector<RecordNumber>> sorted_;
    std::ptrdiff_t place_ = 0;
};

} // namespace ksw::forms
