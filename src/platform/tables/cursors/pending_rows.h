// The changes that wait in one cursor, and where they put their rows in each order.
#pragma once

#include "platform/tables/storage/row_reader.h"

namespace ksw::tables {

/// A row's place in an order. The key is empty in the stored order.
struct Place {
    std::string key;
    std::int64_t rank = 0;

    Entry entry() const { return {key, rank}; }
    auto
    operator<=>(const Place&) const = default; // NOLINT(modernize-use-nullptr): a false alarm of clang 14
};

/// Stored rows rank by their number, and appended rows after them in the order of their appending.
inline constexpr std::int64_t appended_ranks = std::int64_t{1} << 40;
inline constexpr std::int64_t rank_after_all = appended_ranks * 2;

constexpr std::int64_t rank_of(RecordNumber record) {
    return record < 0 ? appended_ranks - record : record;
}
constexpr RecordNumber record_of(std::int64_t rank) {
    return rank > appended_ranks ? appended_ranks - rank : rank;
}

struct FieldChange {
    Value value;
    /// The field's bytes as the user saw them: the commit is refused unless the file still has these.
    std::string original;
};

struct PendingRow {
    std::string stored; ///< The latest that is known of the row in the file; blank for an appended one.
    std::map<std::size_t, FieldChange> fields{};
    bool removed = false;
};

class PendingRows {
public:
    explicit PendingRows(Table& table) : table_(table) {}

    bool empty() const { return rows_.empty(); }
    std::vector<RecordNumber> records() const;
    /// Moves with every change.
    std::uint64_t revision() const { return revision_; }
    const PendingRow* find(RecordNumber record) const;

    /// For an appended row. No number is given twice.
    RecordNumber next_number() { return --last_appended_; }
    void renumber(RecordNumber appended, RecordNumber stored) { renumbered_[appended] = stored; }
    /// The number that a row has by now.
    RecordNumber resolved(RecordNumber record) const;

    /// Changes a row, which starts from `stored` if nothing is pending for it. A stored row that is left
    /// without changes is dropped.
    void edit(RecordNumber record, std::string_view stored, const std::function<void(PendingRow&)>& change);
    void drop(RecordNumber record);
    /// Reads the stored rows again if another user may have changed them.
    void catch_up() {
        if (outside_version_ != table_.outside_version())
            read_again();
    }
    /// For a row that starts from a copy made at that `Table::outside_version`.
    void note_copy_from(std::uint64_t version) { outside_version_ = std::min(outside_version_, version); }

    /// The row's bytes with the changes that matter to the tag.
    std::string keyed_bytes(const Tag& tag, const PendingRow& row) const;
    Place place_of(const Tag* tag, RecordNumber record, const PendingRow& row) const;
    /// The nearest pending row beyond `from`, or null.
    const Place* beyond(const Tag* tag, const Entry& from, Direction direction);

private:
    void read_again();

    Table& table_;
    std::map<std::int64_t, PendingRow> rows_;      ///< By rank.
    std::map<const Tag*, std::set<Place>> orders_; ///< Made when first walked, then kept up.
    std::uint64_t outside_version_ = 0;
    std::uint64_t revision_ = 0;
    RecordNumber last_appended_ = 0;
    std::map<RecordNumber, RecordNumber> renumbered_;
};

} // namespace ksw::tables
