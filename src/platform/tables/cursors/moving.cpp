// The part of `Cursor` that reads: its view, its moves and its relations.
#include "platform/tables/cursors/cursor_state.h"
#include "platform/tables/format/values.h"

namespace ksw::tables {

Cursor::Cursor(std::unique_ptr<CursorState> state) : state_(std::move(state)) {}
Cursor::Cursor(Cursor&& other) noexcept = default;
Cursor& Cursor::operator=(Cursor&& other) noexcept = default;
Cursor::~Cursor() = default;

Database& Cursor::database() const {
    return state_->session->database;
}

const std::string& Cursor::table_name() const {
    return state_->name;
}

std::vector<TagSpec> Cursor::tags() const {
    return state_->table->tags();
}

Cursor Cursor::clone() const {
    auto twin = std::make_unique<CursorState>(state_->session, state_->table, state_->name, state_->access);
    twin->set_view(state_->view);
    if (state_->anchor() >= 0) {
        twin->standing = has_row() && is_deleted(state_->bytes) ? Standing::in_gap : state_->standing;
        twin->record = state_->record;
        twin->bytes = state_->bytes;
        twin->bytes_version = state_->bytes_version;
    }
    return Cursor(std::move(twin));
}

const Structure& Cursor::structure() const {
    return state_->layout().structure();
}

bool Cursor::has_row() const {
    return state_->on_row();
}

Value Cursor::value(std::string_view field) const {
    return has_row() ? state_->current().value(field) : blank_value(structure().field(field));
}

const View& Cursor::view() const {
    return state_->view;
}

void Cursor::set_view(View view) {
    state_->set_view(std::move(view));
}

void Cursor::set_order(std::string_view tag) {
    set_view({std::string(tag), view().filter});
}

void Cursor::set_filter(Filter filter) {
    state_->view.filter = std::move(filter);
}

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
    return state_->move_in_view(state_->route.start, state_->route.end, Direction::forward);
}

bool Cursor::last() {
    return state_->move_in_view(state_->route.start, state_->route.end, Direction::backward);
}

bool Cursor::next() {
    if (state_->anchor() == 0)
        return before_first() && first();
    return state_->move_in_view(state_->current_place(), state_->route.end, Direction::forward);
}

bool Cursor::previous() {
    if (before_first())
        return false;
    return state_->move_in_view(state_->route.start,
                                state_->anchor() == 0 ? state_->route.end : state_->current_place(),
                                Direction::backward, Standing::before_first);
}

bool Cursor::seek(std::string_view key) {
    return state_->seek(key);
}

bool Cursor::seek_nearest(std::string_view key) {
    return state_->move_in_view({state_->ordering_tag().key.lowest(key)}, state_->route.end,
                                Direction::forward);
}

bool Cursor::lookup(std::string_view tag, std::string_view key) {
    return state_->move(
        Route::over(state_->table->tag(tag), key, key), Direction::forward,
        [](const RowView&) { return true; }, Standing::past_last);
}

bool Cursor::locate(const Filter& condition) {
    const auto accept = [&](const RowView& row) {
        return state_->passes_filter(row) && (!condition || condition(row));
    };
    const auto held = state_->hold(Intent::read);
    return state_->move(state_->route, Direction::forward, accept, Standing::past_last);
}

bool Cursor::go(RecordNumber record) {
    return state_->go(record);
}

bool Cursor::go_fraction(double fraction) {
    if (!(fraction > 0))
        return first();
    const auto held = state_->hold();
    return (fraction < 1 && state_->move_in_view(state_->walker.place_at(state_->route, fraction),
                                                 state_->route.end, Direction::forward)) ||
           last();
}

void Cursor::go_past_last() {
    state_->stand_off(Standing::past_last);
}

bool Cursor::refresh() {
    return state_->refresh();
}

RecordNumber Cursor::record_number() const {
    return has_row() ? state_->record : 0;
}

bool Cursor::before_first() const {
    return state_->standing == Standing::before_first;
}

bool Cursor::past_last() const {
    return !has_row() && !before_first();
}

bool Cursor::in_view() const {
    if (!has_row() || !state_->current().is_live())
        return false;
    const Place place = state_->current_place();
    return state_->route.start < place && place < state_->route.end && state_->passes_filter(*this);
}

std::string Cursor::key() const {
    const Tag* tag = state_->route.tag;
    if (!tag || !has_row())
        return {};
    const PendingRow* row = state_->pending.find(state_->record);
    return tag->key.written_key_of(row ? state_->pending.keyed_bytes(*tag, *row) : state_->bytes);
}

double Cursor::fraction() const {
    if (state_->anchor() == 0)
        return before_first() ? 0 : 1;
    const auto held = state_->hold();
    return state_->walker.fraction_of(state_->route, state_->current_place());
}

std::int64_t Cursor::count() const {
    std::int64_t rows = 0;
    state_->visit(false, [&rows](const RowView&) { ++rows; });
    return rows;
}

std::int64_t Cursor::stored_rows() const {
    const auto held = state_->hold();
    state_->table->catch_up();
    return state_->table->rows();
}

void Cursor::relate(Cursor& child, std::string_view field) {
    state_->relate(*child.state_, structure().index_of(field));
}

void Cursor::unrelate(Cursor& child) {
    state_->unrelate(*child.state_);
}

void Cursor::sync_children() {
    const auto held = state_->hold();
    state_->sync_children();
}

} // namespace ksw::tables
