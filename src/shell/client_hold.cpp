// Taking and giving back the client's lock around a screen beside the main one.
#include "shell/client_hold.h"

#include "shell/edit_mode.h"

#include <algorithm>
#include <array>

namespace ksw {
namespace {

/// What is pending there outlives the screen; a screen's own cursor takes its changes with it.
bool outlives_screen(const SharedTables& tables, const tables::Cursor& rows) {
    const std::array<const tables::Cursor*, 4> shared{&tables.auto_, &tables.auto2, &tables.pass,
                                                      &tables.expenses};
    return std::find(shared.begin(), shared.end(), &rows) != shared.end();
}

} // namespace

ClientHold::ClientHold(App& app, tables::Cursor* own_rows) : app_(app), own_rows_(own_rows) {}

ClientHold::~ClientHold() {
    tables::Cursor& client = app_.tables.auto_;
    if (taken_ == 0 || app_.state.edit_mode || !app_.tables.is_open() || client.record_number() != taken_)
        return;
    // Figures left pending stay safe from a colleague for as long as the desk stays with the client.
    if (!own_rows_ || !own_rows_->has_changes() || !outlives_screen(app_.tables, *own_rows_))
        client.unlock_row();
}

bool ClientHold::take() {
    tables::Cursor& client = app_.tables.auto_;
    if (app_.state.edit_mode || client.holds_row_lock())
        return true;
    if (!take_client_lock(app_))
        return false;
    taken_ = client.record_number();
    // As the client's other rows, whoever held the client until now may have changed this one.
    if (own_rows_ && own_rows_->on_stored_row())
        own_rows_->refresh();
    return true;
}

forms::EditPolicy ClientHold::policy(forms::EditPolicy policy) {
    policy.before_change = [this, own = std::move(policy.before_change)] { return take() && own(); };
    return policy;
}

} // namespace ksw
