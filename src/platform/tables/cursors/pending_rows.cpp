// Keeps pending rows sorted, so that a move costs the same with one of them or with thousands.
#include "platform/tables/cursors/pending_rows.h"

#include "platform/tables/format/values.h"

namespace ksw::tables {

// Holds the pending rows in a map by rank and derives from it, for each order that has been
// walked, a sorted set of places. `beyond` builds such a set at its first use, `edit` and `drop`
// keep the sets in step, and `read_again` discards them. A place is computed from the row's
// content, so it must be erased with the same content that it was inserted with.
std::vector<RecordNumber> PendingRows::records() const {
    std::vector<RecordNumber> records;
    records.reserve(rows_.size());
    for (const auto& [rank, row] : rows_)
        records.push_back(record_of(rank));
    return records;
}

const PendingRow* PendingRows::find(RecordNumber record) const {
    const auto found = rows_.find(rank_of(record));
    return found == rows_.end() ? nullptr : &found->second;
}

RecordNumber PendingRows::resolved(RecordNumber record) const {
    const auto found = renumbered_.find(record);
    return found == renumbered_.end() ? record : found->second;
}

void PendingRows::edit(RecordNumber record, std::string_view stored,
                       const std::function<void(PendingRow&)>& change) {
    // For a row that is already pending, `stored` is ignored.
    const auto [found, added] = rows_.try_emplace(rank_of(record));
    PendingRow& row = found->second;
    if (added)
        row.stored = stored;
    // Must come before the change: afterwards the old key could no longer be computed, and its
    // place would stay behind.
    for (auto& [tag, places] : orders_)
        places.erase(place_of(tag, record, row));
    change(row);
    ++revision_;
    // An appended row, whose number is negative, stays even without changes, as it exists nowhere
    // else.
    if (record > 0 && row.fields.empty() && !row.removed) {
        rows_.erase(found);
        return;
    }
    for (auto& [tag, places] : orders_)
        places.insert(place_of(tag, record, row));
}

void PendingRows::drop(RecordNumber record) {
    // Extracting keeps the row alive, so its places can still be computed. An unknown record
    // changes nothing.
    if (const auto dropped = rows_.extract(rank_of(record))) {
        ++revision_;
        for (auto& [tag, places] : orders_)
            places.erase(place_of(tag, record, dropped.mapped()));
    }
}

void PendingRows::read_again() {
    // The keys depend on the stored bytes about to be replaced.
    orders_.clear();
    RowReader reader(table_);
    // Appended rows rank last and have nothing in the file to read, so the loop ends at the first.
    for (auto row = rows_.begin(); row != rows_.end() && row->first < appended_ranks; ++row)
        row->second.stored = reader.read(row->first);
    outside_version_ = table_.outside_version();
}

std::string PendingRows::keyed_bytes(const Tag& tag, const PendingRow& row) const {
    std::string bytes = row.stored;
    for (const auto& [field, change] : row.fields) {
        if (tag.key.uses(field))
            table_.layout().put(bytes, field,
                                encode_value(table_.layout().field(field), change.value).value_or(""));
    }
    return bytes;
}

Place PendingRows::place_of(const Tag* tag, RecordNumber record, const PendingRow& row) const {
    // With no tag the rank alone decides: record 7 ranks 7, and record -1 just after
    // `appended_ranks`.
    return {tag ? tag->key.key_of(keyed_bytes(*tag, row)) : std::string(), rank_of(record)};
}

const Place* PendingRows::beyond(const Tag* tag, const Entry& from, Direction direction) {
    if (rows_.empty())
        return nullptr;
    const auto [order, added] = orders_.try_emplace(tag);
    std::set<Place>& places = order->second;
    if (added) {
        for (const auto& [rank, row] : rows_)
            places.insert(place_of(tag, record_of(rank), row));
    }
    const Place place{std::string(from.key), from.record};
    // Neither way returns `from` itself: among ranks 3, 5 and 9 under one key, 5 leads forward to
    // 9 and backward to 3.
    if (direction == Direction::forward) {
        const auto next = places.upper_bound(place);
        return next == places.end() ? nullptr : &*next;
    }
    const auto next = places.lower_bound(place);
    return next == places.begin() ? nullptr : &*std::prev(next);
}

} // namespace ksw::tables
