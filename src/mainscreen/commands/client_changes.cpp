// Both work through cursors of their own, so a refusal leaves nothing pending in the shared tables.
#include "mainscreen/commands/client_changes.h"

#include "data/client.h"
#include "data/client_links.h"
#include "data/schema/auto.h"
#include "data/schema/comments.h"
#include "data/schema/items_rec.h"

#include <QSet>

namespace ksw {

using tables::Cursor;

namespace {

// Deletes a client with its dependent rows, or heads the clients' notebooks, each under the
// database's write lock and with one commit at the end. The deletion spreads its pending removals
// over several cursors and commits them together; the heading pass collects its changes in one.
// `rows_in` narrows a table to one client through its client order, which is `cli_id` in
// `items_rec` and `client_id` in the others.
Cursor rows_in(const SharedTables& shared, std::string_view table, const Row& client) {
    Cursor rows = shared.open(table, table == items_rec::table ? "cli_id" : "client_id");
    rows.set_range(rows_of_client(client));
    return rows;
}

} // namespace

tables::Outcome delete_current_client(SharedTables& shared) {
    Cursor client = shared.auto_.clone();
    // The row's lock comes first, so a client in use elsewhere is refused before anything is
    // removed. The caller tells this refusal apart by its `locked` value.
    if (tables::Outcome locked = client.lock_row(); !locked)
        return locked;

    const auto lock = shared.database().lock_for_writing();
    std::vector<Cursor> cursors;
    // A blank key would gather every detached row, and a shared one the rows of another client.
    if (!is_blank(client, auto_::client_id) && rows_in(shared, auto_::table, client).count() == 1) {
        for (const char* table : {"pass", "auto2", "comments", "clidocs", "defends", "items_rec"}) {
            // The reference from `emplace_back` holds during the loop because the vector does not
            // grow until the next table. The cursors must stay alive there, as they carry the
            // removals to the commit.
            for (Cursor& row : cursors.emplace_back(rows_in(shared, table, client)))
                row.remove();
        }
    }
    // Runs in either case. If two clients share an id, the count above is 2 and this row is the
    // sole removal. It comes last because `client` is moved away here.
    cursors.emplace_back(std::move(client)).remove();
    return shared.database().commit({cursors.begin(), cursors.end()});
}

tables::Outcome head_all_notebooks(SharedTables& shared, const std::function<void(qint64)>& progress) {
    const auto lock = shared.database().lock_for_writing();
    Cursor clients = shared.auto_.clone();
    Cursor stored = shared.open(comments::table, "client_id");
    Cursor notebooks = shared.open(comments::table);
    QSet<QString> headed;
    for (const Row& client : clients) {
        const QString client_id = client[auto_::client_id];
        // Clients with the same id share one notebook, which must get a single heading however
        // often the id turns up.
        if (client_id.isEmpty() || headed.contains(client_id))
            continue;
        if (seek_client(stored, client)) {
            notebooks.go(stored.record_number());
            notebooks.set(comments::comments, notes_heading(client) + "\r\n" + notebooks[comments::comments]);
        } else {
            append_for_client(notebooks, client);
            notebooks.set(comments::comments, notes_heading(client));
        }
        headed.insert(client_id);
        // Counts headed notebooks, not visited clients, so it can end below the number of rows
        // when ids are blank or repeated.
        progress(headed.size());
    }
    return notebooks.commit();
}

} // namespace ksw
