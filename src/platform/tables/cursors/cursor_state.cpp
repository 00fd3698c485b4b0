// Where a cursor stands, how it gets there, and how its children follow.
#include "platform/tables/cursors/cursor_state.h"

#include "platform/tables/format/file_access.h"
#include "platform/tables/format/names.h"
#include "platform/tables/format/values.h"

namespace ksw::tables {

CursorState::CursorState(std::shared_ptr<Session> user, std::shared_ptr<Table> opened, std::string name,
                         Access mode, std::shared_ptr<PendingRows> mirrored)
    : session(std::move(user)), table(std::move(opened)), name(std::move(name)), access(mode),
      shared_pending(mirrored ? std::move(mirrored) : std::make_shared<PendingRows>(*table)),
      pending(*shared_pending), walker(*table, pending) {
    // A cursor that is to write is refused at opening if the table cannot be written, not at its
    // first change.
    if (access != Access::read_only)
        table->require_writable();
    if (access == Access::exclusive) {
        const auto held = hold(Intent::write);
        table->locks().open_exclusively(this);
    }
    // Registered last, because a constructor that throws runs no destructor, and the session would
    // keep a pointer to a cursor that does not exist.
    session->cursors.push_back(this);
}

CursorState::~CursorState() {
    // Both the session and any parent hold plain pointers to this cursor, so they must drop them
    // before it goes.
    std::erase(session->cursors, this);
    for (CursorState* other : session->cursors)
        other->unrelate(*this);
    table->locks().close(this);
}

std::unique_ptr<CursorState> CursorState::twin(bool mirror) const {
    auto other = std::make_unique<CursorState>(session, table, name, mirror ? Access::read_only : access,
                                               mirror ? shared_pending : nullptr);
    other->set_view(view);
    // A clone has pending rows of its own and knows nothing of a row that this cursor only
    // appended, so it does not take over that position. A mirror shares the pending rows and can.
    if (mirror || anchor() >= 0) {
        other->standing = on_row() && is_deleted(bytes) ? Standing::in_gap : standing;
        other->record = record;
        other->bytes = bytes;
        other->bytes_version = bytes_version;
    }
    return other;
}

Entry CursorState::current_place() {
    // A pending row is placed by its changed values, any other by the key of the bytes last read.
    // The key is handed on as a view of `place_`, which is a member so that it outlasts this call.
    if (const PendingRow* row = pending.find(record))
        place_ = pending.place_of(route.tag, record, *row);
    else if (route.tag)
        route.tag->key.key_of(bytes, place_.key);
    return {route.tag ? place_.key : std::string_view(), rank_of(record)};
}

void CursorState::set_view(View wanted) {
    wanted.order = lower_name(wanted.order);
    // Whatever can throw comes before the view is replaced, so an unknown tag or a range without
    // an order leaves the old view and route in force.
    if (!wanted.order.empty())
        route = Route::over(table->tag(wanted.order), wanted.range.first, wanted.range.last);
    else if (wanted.range.first.empty() && wanted.range.last.empty())
        route = {};
    else
        throw Error("A range of keys in " + in_quotes(name) + " needs an order.");
    view = std::move(wanted);
    note_new_view();
}

Tag& CursorState::ordering_tag() const {
    if (!route.tag)
        throw Error("A seek in " + in_quotes(name) + " needs an order.");
    return *route.tag;
}

bool CursorState::move(const Stretch& along, Direction direction, const Walker::Accept& accept,
                       Standing otherwise) {
    // The hold lasts until the children have followed, since `stand_on` makes them seek.
    const auto held = hold();
    if (const auto found = walker.find(along, direction, accept))
        stand_on(*found);
    else
        stand_off(otherwise);
    return on_row();
}

bool CursorState::move_in_view(const Entry& start, const Entry& end, Direction direction,
                               Standing otherwise) {
    // The stretch is cut to the view's range. With a range from "B" to "D", a start at "A" moves
    // up to where "B" begins, and an end beyond "D" moves back to where "D" ends.
    return move(
        {route.tag, std::max(start, route.start.entry()), std::min(end, route.end.entry())}, direction,
        [this](const RowView& row) { return passes_filter(row); }, otherwise);
}

bool CursorState::seek(std::string_view key) {
    // Both ends are taken as beginnings of keys, so seeking "BR" covers "BROWN" too.
    const Route matching = Route::over(ordering_tag(), key, key);
    return move_in_view(matching.start.entry(), matching.end.entry(), Direction::forward);
}

bool CursorState::go(RecordNumber wanted) {
    const auto held = hold();
    // Neither the filter nor the range is asked, so this can stand on a row that the view would
    // not show.
    if (const auto found = walker.row(pending.resolved(wanted)); found && found->is_live())
        stand_on(*found);
    else
        stand_off(Standing::past_last);
    return on_row();
}

bool CursorState::refresh() {
    if (!on_row())
        return false;
    const auto held = hold();
    if (const auto found = walker.row(record); found && !is_deleted(found->bytes())) {
        // Only the copy is renewed. The children are not positioned again, unlike after
        // `stand_on`.
        bytes = found->bytes();
        bytes_version = table->outside_version();
    } else {
        stand_off(Standing::in_gap);
    }
    return on_row();
}

void CursorState::stand_on(const RowView& row) {
    bytes = row.bytes();
    bytes_version = table->outside_version();
    record = row.record();
    standing = Standing::on_row;
    // This must come last, because the children's keys are read from the row set above.
    sync_children();
}

void CursorState::stand_off(Standing where) {
    // The number and bytes of the row left behind are kept, so that `current_place` can still tell
    // where a move should go on from.
    standing = where;
    for (const Relation& relation : relations_)
        relation.child->stand_off(Standing::past_last);
}

void CursorState::visit(bool in_order, const std::function<void(const RowView&)>& visitor) {
    const bool ranged = !view.range.first.empty() || !view.range.last.empty();
    const auto held = hold();
    // The stored order will do when the caller does not care, but a range exists only along its
    // tag, so it forces the route.
    Walker(*table, pending)
        .find(in_order || ranged ? route : Route{}, Direction::forward, [&](const RowView& row) {
            if (passes_filter(row))
                visitor(row);
            // Accepting no row drives the walk on to the end, and the cursor itself does not move.
            return false;
        });
}

void CursorState::relate(CursorState& child, std::size_t field) {
    const auto followers = child.family();
    // A child that already leads back here would make the chain endless. Its family begins with
    // itself, so relating a cursor to itself is refused too.
    if (child.session != session || std::find(followers.begin(), followers.end(), this) != followers.end())
        throw Error(in_quotes(child.name) + " cannot follow " + in_quotes(name) + ".");
    const std::string key = relation_key(field);
    if (key.empty())
        child.stand_off(Standing::past_last);
    else
        child.seek(key);
    // The child has already been positioned, so a seek that throws leaves the relations as they
    // were. Dropping the old relation first keeps the child listed once, with the new field.
    unrelate(child);
    relations_.push_back({&child, field});
}

void CursorState::unrelate(const CursorState& child) {
    std::erase_if(relations_, [&child](const Relation& relation) { return relation.child == &child; });
}

/// Empty when there is nothing to seek.
std::string CursorState::relation_key(std::size_t field) const {
    if (!on_row())
        return {};
    std::string key = encode_value(layout().field(field), current().value_at(field)).value_or("");
    // Trimming serves only to detect a blank value; the key keeps its padding. "12" in a field of
    // four characters is sought as "12" and two blanks, and so does not stop at "123".
    return trim_right(key).empty() ? std::string() : key;
}

void CursorState::sync_children() {
    // First all off, so that a failed read leaves no child on a row of the parent's previous one.
    for (const Relation& relation : relations_)
        relation.child->stand_off(Standing::past_last);
    for (const Relation& relation : relations_) {
        if (const std::string key = relation_key(relation.field); !key.empty())
            relation.child->seek(key);
    }
}

std::vector<CursorState*> CursorState::family() {
    // Parents come before their children. `CursorGuard` needs this order: putting a parent back
    // moves its children, which are then put on their own saved rows.
    std::vector<CursorState*> members{this};
    for (const Relation& relation : relations_) {
        const auto theirs = relation.child->family();
        members.insert(members.end(), theirs.begin(), theirs.end());
    }
    return members;
}

void CursorState::require_writable() const {
    if (access == Access::read_only)
        throw Error(utf8(table->file().path()) + " is open for reading only.");
}

void CursorState::require_row() const {
    require_writable();
    if (!on_row())
        throw Error("There is no current row in " + in_quotes(name) + " to change.");
}

void CursorState::edit(const std::function<void(PendingRow&)>& change) {
    // The first change to a stored row records which version its copy was read at, not the present
    // one. This has to precede the edit, after which the row would be found as pending.
    if (record > 0 && !pending.find(record))
        pending.note_copy_from(bytes_version);
    pending.edit(record, bytes, change);
}

void CursorState::abandon(RecordNumber number, Standing where) {
    const PendingRow* row = pending.find(number);
    for (CursorState* seeing : session->cursors) {
        // Only an appended row vanishes when it is abandoned, and only cursors sharing these
        // pending rows can stand on it. On a stored row they stay, and just the changes are
        // dropped.
        if (!row || number > 0 || &seeing->pending != &pending || seeing->anchor() != number)
            continue;
        if (seeing->route.tag)
            seeing->bytes =
                pending.keyed_bytes(*seeing->route.tag, *row); // So that moves go on from its key.
        seeing->stand_off(seeing == this ? where : Standing::in_gap);
    }
    // Dropped after the loop, which still reads `*row` for the key.
    pending.drop(number);
    if (number < 0)
        table->locks().unlock(this, number);
}

void CursorState::renumber(RecordNumber from, RecordNumber to) {
    pending.renumber(from, to);
    for (CursorState* seeing : session->cursors) {
        // Mirrors share the pending rows, so they may stand on the appended row too and need its
        // new number.
        if (&seeing->pending == &pending && seeing->record == from)
            seeing->record = to;
    }
    // A lock taken on the row while it was only appended is carried over to its stored number.
    if (!table->locks().holds(this, from))
        return;
    table->locks().unlock(this, from);
    try {
        table->locks().try_lock(this, to);
    } catch (const Error&) {
        // The commit is made and must be reported so; `holds_row_lock` tells that the lock is gone.
    }
}

} // namespace ksw::tables
