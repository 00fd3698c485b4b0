// A position in a table, with its own order, filter and uncommitted changes.
#pragma once

#include "platform/tables/outcome.h"
#include "platform/tables/row.h"

#include <functional>
#include <iterator>

namespace ksw::tables {

class CursorState;
class Database;

/// Sees a row as the cursor would show it. It must not move that cursor.
using Filter = std::function<bool(const Row&)>;
/// Names of fields; an empty list means all of them.
using FieldNames = std::vector<std::string>;

/// Keys from `first` to `last`, both taken as beginnings: "A" to "B" includes "BROWN". An empty end is
/// open. Keys are Windows-1252 bytes; for a tag on a bare date they are written YYYYMMDD, and for one
/// on a bare number in digits.
struct KeyRange {
    std::string first{};
    std::string last{};
};

/// Which rows a cursor shows, and in what order. Deleted rows are never shown.
struct View {
    std::string order{}; ///< A tag, or empty for the stored order.
    Filter filter{};
    KeyRange range{};
};

/// Cursors come from `Database::open`, which must outlive them. Each is independent of the others.
///
/// A cursor holds a copy of its current row: reading a field touches no file (a memo is fetched when first
/// asked for). The copy follows commits made through the same `Database`; other users' commits show after
/// the next move or `refresh`.
///
/// Changes wait in the cursor, over any number of rows, until they are committed or reverted. They count
/// in this cursor's seeks, orders, filters and relations, and nobody else sees them. A row that has only
/// been appended has a negative number; once it is committed, the cursor that appended it understands the
/// old number as well as the new.
class Cursor final : public Row {
public:
    /// On no table, like one that was moved from: it can be assigned to, and any other use throws `Error`.
    Cursor();
    Cursor(Cursor&& other) noexcept;
    Cursor& operator=(Cursor&& other) noexcept;
    /// Drops what is pending, and the locks and relations that were made through this cursor.
    ~Cursor() override;

    Database& database() const;
    /// As given to `Database::open`, in lower case.
    const std::string& table_name() const;
    std::vector<TagSpec> tags() const;
    /// A second cursor on the same table, with the same view and row and nothing pending.
    [[nodiscard]] Cursor clone() const;
    /// A read-only second position that sees this cursor's pending changes. It starts with the same view and
    /// row, has no relations, and must not outlive this cursor.
    [[nodiscard]] Cursor mirror() const;
    /// Changes whenever the rows of the view may have. Asking touches no file.
    std::uint64_t revision() const;

    const Structure& structure() const override;
    bool has_row() const override;
    Value value(std::string_view field) const override;
    void set_value(std::string_view field, const Value& value) override;

    // The view. Changing it keeps the current row, even one that the new view would not show.

    const View& view() const;
    void set_view(View view);
    /// Also drops the key range, which belonged to the old order.
    void set_order(std::string_view tag);
    void set_filter(Filter filter);
    /// Adds a condition to the present filter.
    void narrow(Filter filter);
    void set_range(KeyRange range);

    // Moving. Each returns whether the cursor now stands on a row.

    bool first();
    bool last();
    bool next();
    bool previous();
    /// To the first row of the view whose key begins with `key`, or past the last row.
    bool seek(std::string_view key);
    /// To the first row of the view whose key is not less than `key`, or past the last row.
    bool seek_nearest(std::string_view key);
    /// As `seek`, through another tag and regardless of filter and range. The view stays as it is.
    bool lookup(std::string_view tag, std::string_view key);
    /// To the first row of the view that satisfies `condition`, or past the last row.
    bool locate(const Filter& condition);
    /// To that row regardless of the view; past the last row when it is 0, missing or deleted.
    bool go(RecordNumber record);
    /// To a row about that far (0 to 1) through the view, without counting rows: for scroll bars.
    bool go_fraction(double fraction);
    void go_past_last();
    /// Reads the current row again, keeping what is pending. A row deleted meanwhile leaves no row, and
    /// `next` and `previous` go on from where it was.
    bool refresh();

    /// 0 when there is no current row.
    RecordNumber record_number() const;
    /// Whether the current row is in the file, or has only been appended. Without a row it is neither.
    bool on_stored_row() const { return record_number() > 0; }
    bool on_new_row() const { return record_number() < 0; }
    bool before_first() const;
    bool past_last() const;
    /// Whether the view would show the current row.
    bool in_view() const;
    /// The current row's key in the present order.
    std::string key() const;
    /// Roughly how far (0 to 1) through the view the current row lies.
    double fraction() const;
    /// The rows of the view, counted. The cursor does not move.
    std::int64_t count() const;
    /// Rows in the file, deleted ones included.
    std::int64_t stored_rows() const;

    /// `for (const Row& row : cursor)` walks the view from its first row, moving the cursor.
    class Iterator {
    public:
        explicit Iterator(Cursor& cursor) : cursor_(&cursor) {}
        Cursor& operator*() const { return *cursor_; }
        void operator++() { cursor_->next(); }
        bool operator==(std::default_sentinel_t) const { return !cursor_->has_row(); }

    private:
        Cursor* cursor_;
    };
    Iterator begin() {
        first();
        return Iterator(*this);
    }
    static std::default_sentinel_t end() { return {}; }

    // Relations. Whenever this cursor comes to another row, `child` seeks the whole padded value of
    // `field` in its own order (and so on down the chain). With no row, or a blank value, the child stands
    // past its last row. Either cursor may be moved from or destroyed first.

    void relate(Cursor& child, std::string_view field);
    /// Positions the children again, as a move would.
    void sync_children();

    // Changing.

    /// Adds a pending blank row and stands on it.
    void append();
    /// Marks the current row for deletion at the next commit. It leaves the view at once, but the cursor
    /// stays on it until it is moved.
    void remove();

    bool has_changes() const;
    std::vector<RecordNumber> changed_rows() const;
    /// The pending fields of the current row.
    FieldNames changed_fields() const;
    /// A field of the current row as it was read, before any pending change.
    Value stored_value(std::string_view field) const;

    /// Everything pending. See `Database::commit`.
    Outcome commit();
    /// The current row, or chosen fields of it.
    Outcome commit_row(const FieldNames& fields = {});
    /// Reverting an appended row that is current leaves the cursor past the last row.
    void revert();
    void revert_row(const FieldNames& fields = {});

    /// An unbuffered write: stores this one field at once, over whatever it holds by now. After a refusal
    /// the field is as it was.
    Outcome write_value(std::string_view field, const Value& value);
    template <class F>
    Outcome write(const F& field, const typename F::Type& new_value) {
        return write_value(field.stored_name(), F::encode(new_value));
    }

    // Locks belong to the user (the `Database`): the same user's other cursors and commits pass them, and
    // the system releases a row when no cursor holds it any more. Taking one twice is taking it once.

    /// Locks the current row and reads it again. Without `retries`, the database's count applies.
    /// With no row, or one that has been deleted, the refusal is `changed_by_another`.
    Outcome lock_row(std::optional<int> retries = {});
    Outcome lock_table(std::optional<int> retries = {});
    bool holds_row_lock() const;
    void unlock_row();
    /// Every lock taken through this cursor.
    void unlock();

private:
    friend class Database;
    friend class CursorState;
    explicit Cursor(std::unique_ptr<CursorState> state);

    CursorState& state() const;

    std::unique_ptr<CursorState> state_;
};

/// For borrowing a shared cursor: gives back its order, filter, range and row, and its children's rows.
class [[nodiscard]] CursorGuard {
public:
    explicit CursorGuard(Cursor& cursor);
    ~CursorGuard();
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;

private:
    CursorState& cursor_;
    View view_;
    std::vector<std::pair<CursorState*, RecordNumber>> rows_;
};

} // namespace ksw::tables
