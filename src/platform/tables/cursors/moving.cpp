// The part of `Cursor` that reads: its view, its moves and its relations.
#include "platform/tables/cursors/cursor_state.h"
#include "platform/tables/format/values.h"

namespace ksw::tables {

// Turns what a user asks of a cursor into searches on its `CursorState`, which holds the view, the
// standing and the current row. Stepping and seeking differ mainly in the two places handed to the
// search: an end of the route, a key, or the place of the current row. The answers about position,
// such as `in_view` and `fraction`, compare that same place with the route. Calls that use the
// walker directly take a hold on the folder first.
Cursor::Cursor() = default;
Cursor::Cursor(std::unique_ptr<CursorState> state) : state_(std::move(state)) {}
Cursor::Cursor(Cursor&& other) noexcept = default;
Cursor& Cursor::operator=(Cursor&& other) noexcept = default;
Cursor::~Cursor() = default;

// Throws for a cursor that was made empty or has been moved from.
CursorState& Cursor::state() const {
    if (!state_)
        throw Error("No table is open.");
    return *state_;
}

Database& Cursor::database() const {
    return state().session->database;
}

const std::string& Cursor::table_name() const {
    return state().name;
}

std::vector<TagSpec> Cursor::tags() const {
    return state().table->tags();
}

Cursor Cursor::clone() const {
    return Cursor(state().twin(false));
}

Cursor Cursor::mirror() const {
    return Cursor(state().twin(true));
}

std::uint64_t Cursor::revision() const {
    return state().revision();
}

const Structure& Cursor::structure() const {
    return state().layout().structure();
}

bool Cursor::has_row() const {
    return state().on_row();
}

Value Cursor::value(std::string_view field) const {
    return has_row() ? state().current().value(field) : blank_value(structure().field(field));
}

const View& Cursor::view() const {
    return state().view;
}

void Cursor::set_view(View view) {
    state().set_view(std::move(view));
}

void Cursor::set_order(std::string_view tag) {
    // Leaves the range out, since its keys belong to the old order; the filter stays.
    set_view({std::string(tag), view().filter});
}

void Cursor::set_filter(Filter filter) {
    state().view.filter = std::move(filter);
    // The filter was put in place without `set_view`, so the revision must be moved here.
    state().note_new_view();
}

// An empty `filter` changes nothing, not even the revision. The old filter is copied into the new
// one that replaces it, and `added` is asked only about rows that pass it.
void Cursor::narrow(Filter filter) {
    if (filter && view().filter)
        set_filter([wider = view().filter, added = std::move(filter)](const Row& row) {
            return wider(row) && added(row);
        });
    else if (filter)
        set_filter(std::move(filter));
}

void Cursor::set_range(KeyRange range) {
    set_view({view().order, view().filter, std::move(range)});
}

bool Cursor::first() {
    return state().move_in_view(state().route.start.entry(), state().route.end.entry(), Direction::forward);
}

bool Cursor::last() {
    return state().move_in_view(state().route.start.entry(), state().route.end.entry(), Direction::backward);
}

bool Cursor::next() {
    // Without an anchor the cursor is at one of the two ends: before the first row it enters the
    // view, past the last it returns false. In a gap the anchor is the lost row, so the step goes
    // on from there.
    if (state().anchor() == 0)
        return before_first() && first();
    return state().move_in_view(state().current_place(), state().route.end.entry(), Direction::forward);
}

bool Cursor::previous() {
    if (before_first())
        return false;
    // Past the last row, the search starts from the route's end. Finding none leaves the cursor
    // before the first row, so that `next` can enter the view again.
    return state().move_in_view(state().route.start.entry(),
                                state().anchor() == 0 ? state().route.end.entry() : state().current_place(),
                                Direction::backward, Standing::before_first);
}

bool Cursor::seek(std::string_view key) {
    return state().seek(key);
}

bool Cursor::seek_nearest(std::string_view key) {
    return state().move_in_view({state().ordering_tag().key.lowest(key)}, state().route.end.entry(),
                                Direction::forward);
}

bool Cursor::lookup(std::string_view tag, std::string_view key) {
    // Takes no account of the view's order, range or filter, so the row found may lie outside the
    // view.
    return state().move(
        Route::over(state().table->tag(tag), key, key), Direction::forward,
        [](const RowView&) { return true; }, Standing::past_last);
}

bool Cursor::locate(const Filter& condition) {
    const auto accept = [&](const RowView& row) {
        return state().passes_filter(row) && (!condition || condition(row));
    };
    return state().move(state().route, Direction::forward, accept, Standing::past_last);
}

bool Cursor::go(RecordNumber record) {
    return state().go(record);
}

bool Cursor::go_fraction(double fraction) {
    // Written this way round, the test sends a NaN to the first row too.
    if (!(fraction > 0))
        return first();
    const auto held = state().hold();
    // With 101 stored rows in the stored order, 0.5 gives position 51 and so the place 50, from
    // which the forward search begins with row 51. If nothing is found from there on, the last row
    // is taken.
    return (fraction < 1 && state().move_in_view(state().walker.place_at(state().route, fraction).entry(),
                                                 state().route.end.entry(), Direction::forward)) ||
           last();
}

void Cursor::go_past_last() {
    state().stand_off(Standing::past_last);
}

bool Cursor::refresh() {
    return state().refresh();
}

RecordNumber Cursor::record_number() const {
    return has_row() ? state().record : 0;
}

bool Cursor::before_first() const {
    return state().standing == Standing::before_first;
}

bool Cursor::past_last() const {
    // True in a gap as well, although `next` can still go on from there.
    return !has_row() && !before_first();
}

bool Cursor::in_view() const {
    if (!has_row() || !state().current().is_live())
        return false;
    const Entry place = state().current_place();
    return state().route.start.entry() < place && place < state().route.end.entry() &&
           state().passes_filter(*this);
}

std::string Cursor::key() const {
    const Tag* tag = state().route.tag;
    if (!tag || !has_row())
        return {};
    const PendingRow* row = state().pending.find(state().record);
    // Pending changes are put in first, so this is the key under which the row is now walked.
    return tag->key.written_key_of(row ? state().pending.keyed_bytes(*tag, *row) : state().bytes);
}

double Cursor::fraction() const {
    if (state().anchor() == 0)
        return before_first() ? 0 : 1;
    const auto held = state().hold();
    return state().walker.fraction_of(state().route, state().current_place());
}

std::int64_t Cursor::count() const {
    std::int64_t rows = 0;
    state().visit(false, [&rows](const RowView&) { ++rows; });
    return rows;
}

std::int64_t Cursor::stored_rows() const {
    const auto held = state().hold();
    // `rows` would otherwise miss what other users have appended. It counts deleted rows too, but
    // none that are pending.
    state().table->catch_up();
    return state().table->rows();
}

void Cursor::relate(Cursor& child, std::string_view field) {
    state().relate(child.state(), structure().index_of(field));
}

void Cursor::sync_children() {
    const auto held = state().hold();
    state().sync_children();
}

} // namespace ksw::tables
