// Each step starts from a key and a rank rather than from a node, so the tree may change between steps.
#include "platform/tables/cursors/walker.h"

#include <algorithm>
#include <cmath>

namespace ksw::tables {

Route Route::over(Tag& tag, std::string_view first, std::string_view last) {
    return {&tag, {tag.key.lowest(first), 0}, {tag.key.highest(last), rank_after_all}};
}

void Walker::catch_up() {
    table_.catch_up();
    pending_.catch_up();
}

std::optional<RowView> Walker::find(const Stretch& stretch, Direction direction, const Accept& accept) {
    const bool forward = direction == Direction::forward;
    const auto comes_before = [forward](const Entry& a, const Entry& b) { return forward ? a < b : a > b; };
    const Entry limit = forward ? stretch.end : stretch.start;
    const Entry edge = forward ? stretch.start : stretch.end;
    bool passed = false;
    for (Entry from = edge;;) {
        catch_up();
        if (!stretch.tag && pending_.empty()) {
            // The stored order with nothing pending, as in most counts and reports: the next row is simply
            // the next number, and no step searches the pending rows.
            const RecordNumber rows = table_.rows();
            const RecordNumber record = forward ? from.record + 1 : std::min(from.record - 1, rows);
            from = {{}, record};
            if (record < 1 || record > rows || !comes_before(from, limit))
                return std::nullopt;
            const RowView row(table_, record, reader_.read(record));
            if (row.is_live() && accept(row))
                return row;
            continue;
        }
        const std::optional<Entry> stored = stored_beyond(stretch.tag, from, direction);
        const Place* own = pending_.beyond(stretch.tag, from, direction);
        const bool take_own = own && !(stored && comes_before(*stored, own->entry()));
        const Entry next = take_own ? own->entry() : stored.value_or(limit);
        if (!comes_before(next, limit)) {
            // A key that damage has raised would end the walk early in silence, so the entry that ends it
            // must lead to its row as well. It costs one row for each walk, and none for a seek that finds.
            if (stretch.tag && table_.index()->read_checks()) {
                if (stored)
                    stored_row(stretch.tag, *stored);
                if (!passed && is_bound(edge))
                    check_behind(stretch.tag, edge, direction);
            }
            return std::nullopt;
        }
        passed = true;
        passed_key_ = next.key;
        from = {passed_key_, next.record};

        const RecordNumber record = record_of(next.record);
        const PendingRow* pending = pending_.find(record);
        if (pending && !take_own)
            continue; // Its changes have given it another place.
        const RowView row =
            pending ? RowView(table_, record, pending->stored, pending) : stored_row(stretch.tag, next);
        if (row.is_live() && accept(row))
            return row;
    }
}

std::optional<RowView> Walker::row(RecordNumber record) {
    catch_up();
    if (const PendingRow* pending = pending_.find(record))
        return RowView(table_, record, pending->stored, pending);
    if (record < 1 || record > table_.rows())
        return std::nullopt;
    return RowView(table_, record, reader_.read(record));
}

std::optional<Entry> Walker::stored_beyond(Tag* tag, const Entry& from, Direction direction) {
    if (!tag) {
        const RecordNumber record =
            direction == Direction::forward ? from.record + 1 : std::min(from.record - 1, table_.rows());
        return record >= 1 && record <= table_.rows() ? std::optional(Entry{{}, record}) : std::nullopt;
    }
    if (position_ && position_tag_ == tag && position_version_ == table_.version() &&
        position_.entry() == from)
        tag->tree.step(position_, direction);
    else
        position_ = tag->tree.beyond(from, direction);
    position_tag_ = tag;
    position_version_ = table_.version();
    return position_ ? std::optional(position_.entry()) : std::nullopt;
}

bool Walker::is_bound(const Entry& edge) {
    return edge.record == 0 || edge.record == rank_after_all;
}

// A key that damage has lowered past the sought ones hides its row just behind where the search landed, as
// one that it has raised hides it at the entry that ends the walk. A search that finds nothing from a bound,
// as a seek that misses does, costs one more row; one that finds, and a step from a row, cost nothing more.
void Walker::check_behind(Tag* tag, const Entry& edge, Direction direction) {
    const TreePosition behind =
        tag->tree.beyond(edge, direction == Direction::forward ? Direction::backward : Direction::forward);
    if (behind)
        stored_row(tag, behind.entry());
}

// A row under a wrong key would be shown out of order, and could send a walk round in a circle.
RowView Walker::stored_row(const Tag* tag, const Entry& entry) {
    if (tag && (entry.record < 1 || entry.record > table_.rows()))
        table_.index()->mismatch(*tag, entry.record);
    const std::string_view bytes = reader_.read(entry.record);
    if (tag && tag->key.key_of(bytes, row_key_) != entry.key) {
        // Rows read in the fields of before another program changed them disagree with every key.
        if (table_.fields_rewritten())
            throw table_.rewritten();
        table_.index()->mismatch(*tag, entry.record);
    }
    return {table_, entry.record, bytes};
}

double Walker::position_of(const Route& route, const Entry& entry) {
    return route.tag ? route.tag->tree.fraction_of(entry) : static_cast<double>(entry.record);
}

std::pair<double, double> Walker::extent_of(const Route& route) {
    catch_up();
    const auto end_at = [&](const Place& from, Direction direction) {
        const auto entry = stored_beyond(route.tag, from.entry(), direction);
        return entry ? position_of(route, *entry) : 0.0;
    };
    return {end_at(route.start, Direction::forward), end_at(route.end, Direction::backward)};
}

double Walker::fraction_of(const Route& route, const Entry& place) {
    const auto [first, last] = extent_of(route);
    if (last <= first)
        return 0;
    return std::clamp((position_of(route, place) - first) / (last - first), 0.0, 1.0);
}

Place Walker::place_at(const Route& route, double fraction) {
    const auto [first, last] = extent_of(route);
    const double position = first + fraction * (last - first);
    if (!route.tag)
        return {{}, std::llround(position) - 1};
    const TreePosition found = route.tag->tree.at_fraction(position);
    return found ? Place{std::string(found.entry().key), found.entry().record - 1} : route.start;
}

} // namespace ksw::tables
