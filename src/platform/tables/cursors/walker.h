// Goes through a table in one order, merging a cursor's pending rows with the stored ones.
// Every call needs a hold on the folder.
#pragma once

#include "platform/tables/cursors/row_view.h"

namespace ksw::tables {

/// A stretch of an order. The two ends lie between rows.
struct Route {
    Tag* tag = nullptr; ///< Null for the stored order.
    Place start{};
    Place end{{}, rank_after_all};

    /// The keys from one beginning to another.
    static Route over(Tag& tag, std::string_view first, std::string_view last);
};

/// As a route, over keys that lie elsewhere: a step copies none.
struct Stretch {
    Stretch(Tag* order, Entry from, Entry to) : tag(order), start(from), end(to) {}
    Stretch(const Route& route) : Stretch(route.tag, route.start.entry(), route.end.entry()) {}

    Tag* tag;
    Entry start;
    Entry end;
};

class Walker {
public:
    using Accept = std::function<bool(const RowView&)>;

    Walker(Table& table, PendingRows& pending) : table_(table), pending_(pending), reader_(table) {}

    /// The first live row of the stretch, coming from its start or its end, that is accepted. Like the next
    /// one, the answer is good until the next call.
    std::optional<RowView> find(const Stretch& stretch, Direction direction, const Accept& accept);
    /// That row, live or not, if there is one.
    std::optional<RowView> row(RecordNumber record);

    /// Estimates from the stored rows alone.
    double fraction_of(const Route& route, const Entry& place);
    Place place_at(const Route& route, double fraction);

private:
    void catch_up();
    std::optional<Entry> stored_beyond(Tag* tag, const Entry& from, Direction direction);
    RowView stored_row(const Tag* tag, const Entry& entry);
    /// Whether the edge lies between rows, as the end of a range does, rather than at one.
    static bool is_bound(const Entry& edge);
    void check_behind(Tag* tag, const Entry& edge, Direction direction);
    double position_of(const Route& route, const Entry& entry);
    std::pair<double, double> extent_of(const Route& route);

    Table& table_;
    PendingRows& pending_;
    RowReader reader_;
    // Members only so that their memory is used again.
    std::string passed_key_;
    std::string row_key_;
    // Where the last step ended, which spares the next one a search from the root.
    TreePosition position_;
    const Tag* position_tag_ = nullptr;
    std::uint64_t position_version_ = 0;
};

} // namespace ksw::tables
