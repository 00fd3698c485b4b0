// A row is in the live table or in the archive, never in both or neither.
#include "mainscreen/records/archive.h"

#include "data/schema/auto.h"
#include "data/shared_tables.h"
#include "platform/fields/display.h"

#include <deque>

namespace ksw {

tables::Outcome archive_client(tables::Database& database, const QString& client_id) {
    complete_archive_folder(database);
    const std::string key = whole_key(auto_::client_id, client_id);
    tables::Cursor client = database.open(auto_::table, "client_id");
    // A blank key would gather every detached defendant and witness.
    if (client_id.isEmpty() || !client.seek(key))
        return {tables::Refusal::changed_by_another, std::string(auto_::table)};
    if (tables::Outcome locked = client.lock_row(); !locked)
        return locked;

    const auto lock = database.lock_for_writing();
    std::deque<tables::Cursor> cursors;
    for (const std::string_view table : archived_tables) {
        tables::Cursor& live = cursors.emplace_back(database.open(table, "client_id"));
        tables::Cursor& closed = cursors.emplace_back(database.open(archived(table)));
        live.set_range({key, key});
        for (tables::Cursor& row : live) {
            closed.append();
            closed.copy_from(row);
            row.remove();
        }
    }
    return database.commit({cursors.begin(), cursors.end()});
}

} // namespace ksw
