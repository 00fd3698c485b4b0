// What several of the older pages have in common.
#include "data/schema/auto.h"
#include "legacy/caseentry/pages/pages.h"
#include "legacy/caseentry/records/linked_rows.h"
#include "mainscreen/records/client_rows.h"
#include "shell/edit_mode.h"
#include "shell/rolodex_picker.h"

namespace ksw {

using namespace forms;

namespace {

/// The picker has a box for the client's zip code, and typing there begins an edit on the main screen, whose
/// Save is out of reach here. That change joins the page's own.
void take_over_zip_code(OlderScreens& older) {
    App& app = older.app;
    // Without an edit begun on the main screen there is nothing to take over.
    if (!app.state.edit_mode)
        return;
    // Must be read before the revert, which gives up the shared row's pending change.
    older.client.set(auto_::clizip, app.tables[auto_::clizip]);
    revert_client(app.tables);
    turn_on_controls_mainscr(app);
}

} // namespace

// Holds a reference to the state and looks at it on each call, so a button follows edit mode
// without being built again.
Condition in_edit_mode(OlderScreens& older) {
    return [&state = older.app.state] { return state.editing; };
}

FieldLines address_fields(const Address& address, const char* zip_caption, const char* street_caption) {
    return {
        {street_caption, text(address.street)},
        {"City", text(address.city).width(16), "State", text(address.state), zip_caption, text(address.zip)}};
}

Box long_phone(const Text& field) {
    return phone(field).width(field.width);
}

// The target is captured by value, as the button outlives this call.
Button rolotrans(OlderScreens& older, const Contact& target) {
    const auto transfer = [&older, target] {
        const std::optional<Record> contact = steal_data(older.app);
        // Runs even when no contact was chosen, because a zip code may have been typed before the
        // picker was left.
        take_over_zip_code(older);
        if (contact)
            copy_contact(*contact, target, working_scope(older).rows);
    };
    return icon_button("rolodex", "Copy from the rolodex", transfer)
        .named("rolotrans")
        .enabled_when(in_edit_mode(older));
}

// The three lines and the button share one list. The button replaces its contents once the editor
// has returned, and the lines then read the new names.
OlderPage with_further_rows(OlderScreens& older, const Item& fields, const FurtherRows& rows) {
    const auto names = std::make_shared<QStringList>(rows.names());
    const auto line = [names](int index) {
        // An index beyond the end gives an empty text, so one name leaves two blank lines, and a
        // fourth name is not shown.
        return label([names, index] { return names->value(index); }).bold();
    };
    const auto edit = [names, rows] {
        rows.editor();
        *names = rows.names();
    };
    return {Column{fields, panel(Column{rows.caption, line(0), line(1), line(2)}, colors::page)},
            {button(rows.button, edit).enabled_when(in_edit_mode(older))}};
}

// The field decides which table is opened.
QStringList linked_names(OlderScreens& older, const Text& field, RecordNumber except) {
    tables::Cursor rows = older.app.tables.open(field.table);
    QStringList names;
    for (const RecordNumber record : linked_rows(rows, older.client.row())) {
        // The reading lock has ended by now, so a row that can no longer be reached is skipped.
        if (record != except && rows.go(record))
            names << rows[field];
    }
    return names;
}

} // namespace ksw
