// A grid's rows in the order of a tag, or sorted in memory.
#include "platform/forms/views/listed_rows.h"

#include <algorithm>

namespace ksw::forms {

// Steps through a grid's rows on a mirror of its cursor, either in the cursor's own order or by a
// list of record numbers in which place_ is the position. The range and filter are set before
// sorting, so only rows that pass them are read for their keys. A sort key replaces the list given
// in the options.
ListedRows::ListedRows(const GridOptions& options, const tables::KeyRange& range)
    : cursor_(options.cursor->mirror()), sorted_(options.records) {
    if (options.range)
        cursor_.set_range(range);
    if (options.filter)
        cursor_.narrow(options.filter);
    if (!options.sort_key)
        return;
    // Rows with equal keys keep the cursor's order among themselves.
    std::multimap<QString, RecordNumber> keyed;
    for (const tables::Cursor& row : cursor_)
        keyed.emplace(options.sort_key(row), row.record_number());
    const auto records = std::make_shared<std::vector<RecordNumber>>();
    for (const auto& [key, record] : keyed)
        records->push_back(record);
    sorted_ = records;
}

double ListedRows::fraction() const {
    return sorted_ ? static_cast<double>(place_) / static_cast<double>(sorted_->size()) : cursor_.fraction();
}

bool ListedRows::go(RecordNumber record) {
    if (!sorted_)
        return cursor_.go(record) && cursor_.in_view();
    // A record missing from the list gives the place after the last, which go_to_place() turns
    // into record 0.
    return go_to_place(std::find(sorted_->begin(), sorted_->end(), record) - sorted_->begin());
}

bool ListedRows::go_fraction(double fraction) {
    if (!sorted_)
        return cursor_.go_fraction(fraction);
    return go_to_place(static_cast<std::ptrdiff_t>(fraction * static_cast<double>(sorted_->size())));
}

bool ListedRows::go_to_place(std::ptrdiff_t place) {
    place_ = place;
    return cursor_.go(place >= 0 && place < std::ssize(*sorted_) ? (*sorted_)[place] : 0);
}

} // namespace ksw::forms
