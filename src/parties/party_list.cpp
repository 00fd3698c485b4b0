// Neither adding nor deleting enters edit mode: a new row waits for its first keystroke and for Save.
#include "parties/party_list.h"

#include "clientpages/records/child_rows.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

// The range is a function that reads the client cursor when called, not a fixed value, so it can
// follow a change of client.
Grid client_rows(CasePage& page, tables::Cursor& rows, std::vector<GridColumn> columns) {
    return Grid(rows, std::move(columns))
        .range([&client = page.app.tables.auto_] { return rows_of_client(client); })
        .lines(3)
        .stretch();
}

Button add_button(CasePage& page, const QString& caption, const Field& first, Action append) {
    // The row is appended before the focus moves, so that typing goes into the new row. `append`
    // and `first` are held by value, because the click comes after this call has returned.
    const auto add = [&page, append = std::move(append), first] {
        append();
        page.form.focus(first);
    };
    return button(caption, add).enabled_when([&page] { return page.app.tables.auto_.has_row(); });
}

Button delete_button(CasePage& page, const QString& party, tables::Cursor& rows, std::vector<Field> blanked) {
    return button("Delete", [&ui = page.app.ui, party, &rows, blanked = std::move(blanked)] {
        if (ask(ui, "Are You Sure You Want To DELETE Displayed " + party + '?', "Delete A " + party))
            tell_if_refused(ui, detach_row(rows, blanked));
    });
}

// Hands `exists` back unchanged, so that a caller can return it directly as its own answer.
bool is_attached(App& app, const QString& party, bool exists) {
    if (!exists)
        tell_status(app, "There is no " + party + " attached to this file. Process Aborted!  ", Icon::stop);
    return exists;
}

} // namespace ksw
