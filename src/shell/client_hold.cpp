// Taking and giving back the client's lock around a screen beside the main one.
#include "shell/client_hold.h"

#include "shell/edit_mode.h"

#include <algorithm>
#include <array>

namespace ksw {
namespace {

/// The cursors whose pending changes outlive the screen; a screen's own cursor takes its changes with it.
std::array<const tables::Cursor*, 4> shared_rows(const SharedTables& tables) {
    return {&tables.auto_, &tables.auto2, &tables.pass, &tables.expenses};
}

bool outlives_screen(const SharedTables& tables, const tables::Cursor* rows) {
    const auto shared = shared_rows(tables);
    return std::find(shared.begin(), shared.end(), rows) != shared.end();
}

} // namespace

ClientHold::ClientHold(App& app, tables::Cursor* own_rows) : app_(app), own_rows_(own_rows) {
    // The lock kept for figures that an earlier step left pending is this screen's, which may settle them.
    const tables::Cursor& client = app_.tables.auto_;
    const RecordNumber kept = app_.state.kept_for_figures;
    if (kept != 0 && !app_.state.edit_mode && outlives_screen(app_.tables, own_rows_) &&
        client.record_number() == kept && client.holds_row_lock())
        taken_ = kept;
}

ClientHold::~ClientHold() {
    tables::Cursor& client = app_.tables.auto_;
    if (taken_ == 0 || app_.state.edit_mode || !app_.tables.is_open() || client.record_number() != taken_)
        return;
    // Figures left pending stay safe from a colleague for as long as the desk stays with the client.
    const auto shared = shared_rows(app_.tables);
    if (outlives_screen(app_.tables, own_rows_) &&
        std::any_of(shared.begin(), shared.end(),
                    [](const tables::Cursor* rows) { return rows->has_changes(); })) {
        app_.state.kept_for_figures = taken_;
        return;
    }
    client.unlock_row();
    app_.state.kept_for_figures = 0;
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
