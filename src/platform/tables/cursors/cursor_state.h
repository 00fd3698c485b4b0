// The inside of a cursor. It stays put when the `Cursor` is moved, so relations can point to it.
#pragma once

#include "platform/tables/cursors/session.h"
#include "platform/tables/cursors/walker.h"

namespace ksw::tables {

enum class Standing {
    before_first,
    on_row,
    in_gap, ///< Its row has been deleted. It shows none, but moves go on from where that was.
    past_last,
};

class CursorState {
public:
    CursorState(std::shared_ptr<Session> user, std::shared_ptr<Table> opened, std::string name, Access mode,
                std::shared_ptr<PendingRows> mirrored = {});
    ~CursorState();
    CursorState(const CursorState&) = delete;
    CursorState& operator=(const CursorState&) = delete;

    static CursorState& of(const Cursor& cursor) { return cursor.state(); }
    /// With the same view and row. A mirror shares what is pending, and cannot write.
    std::unique_ptr<CursorState> twin(bool mirror) const;

    Folder::Hold hold(Intent intent = Intent::read) const { return {session->folder, intent}; }
    const Layout& layout() const { return table->layout(); }
    bool on_row() const { return standing == Standing::on_row; }
    /// The row that it stands on or has lost, else 0.
    RecordNumber anchor() const { return on_row() || standing == Standing::in_gap ? record : 0; }
    RowView current() const { return {*table, record, bytes, pending.find(record)}; }
    /// Good until the next call.
    Entry current_place();
    bool passes_filter(const Row& row) const { return !view.filter || view.filter(row); }
    Outcome refused(Refusal refusal, std::string field = {}) const {
        return {refusal, name, std::move(field)};
    }

    void set_view(View wanted);
    /// In the high bits, so that no two views of one user have the same revision.
    void note_new_view() { view_revision_ = ++session->views_set << 32; }
    std::uint64_t revision() const { return view_revision_ + pending.revision() + table->version(); }
    /// The view's order; throws when that is the stored order.
    Tag& ordering_tag() const;

    // Each move also brings the children along, and leaves the cursor as it was if reading fails.
    bool move(const Stretch& along, Direction direction, const Walker::Accept& accept, Standing otherwise);
    /// Over the part of the view that lies between two places.
    bool move_in_view(const Entry& start, const Entry& end, Direction direction,
                      Standing otherwise = Standing::past_last);
    bool seek(std::string_view key);
    bool go(RecordNumber wanted);
    bool refresh();
    void stand_on(const RowView& row);
    void stand_off(Standing where);
    /// Shows the rows of the view in its order, or else in the order that is quickest. Does not move.
    void visit(bool in_order, const std::function<void(const RowView&)>& visitor);

    void relate(CursorState& child, std::size_t field);
    void unrelate(const CursorState& child);
    void sync_children();
    /// This cursor and all that follow it, each before its children.
    std::vector<CursorState*> family();

    void require_writable() const;
    void require_row() const;
    /// Changes what is pending for the current row.
    void edit(const std::function<void(PendingRow&)>& change);
    /// Drops all that is pending for a row. An appended one is gone, and leaves the cursor `where`.
    void abandon(RecordNumber number, Standing where);
    /// An appended row has been stored.
    void renumber(RecordNumber from, RecordNumber to);

    const std::shared_ptr<Session> session;
    const std::shared_ptr<Table> table;
    const std::string name;
    const Access access;

    View view;
    Route route;
    const std::shared_ptr<PendingRows> shared_pending;
    PendingRows& pending;
    Walker walker;

    Standing standing = Standing::past_last;
    RecordNumber record = 0;
    std::string bytes; ///< The current row as it was read, without what is pending.
    std::uint64_t bytes_version = 0;

private:
    struct Relation {
        CursorState* child;
        std::size_t field;
    };
    std::string relation_key(std::size_t field) const;

    std::vector<Relation> relations_;
    std::uint64_t view_revision_ = 0;
    Place place_;
};

} // namespace ksw::tables
