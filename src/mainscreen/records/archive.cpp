// A row is in the live table or in the archive, never in both or neither.
#include "mainscreen/records/archive.h"

#include "data/schema/auto.h"
#include "data/shared_tables.h"
#include "platform/fields/display.h"
#include "platform/tables/maintenance.h"

#include <deque>

namespace ksw {
namespace {

/// The archive's structure widened to hold every field of the live table, or nothing when it already does.
/// A field kept there in another type cannot be widened without losing what the archive holds, so it throws.
std::optional<tables::Structure> widened(const tables::Structure& live, const tables::Structure& closed,
                                         std::string_view table) {
    std::vector<tables::FieldSpec> fields = closed.fields();
    bool changed = false;
    for (const tables::FieldSpec& field : live.fields()) {
        const auto index = closed.find(field.name);
        if (!index) {
            fields.push_back(field);
            changed = true;
            continue;
        }
        tables::FieldSpec& kept = fields[*index];
        if (kept.type != field.type)
            throw tables::Error("The archive's table " + std::string(table) + " keeps the field " +
                                field.name +
                                " in another form than the live table. Nothing has been archived.");
        if (kept.width < field.width || kept.decimals < field.decimals) {
            kept.width = std::max(kept.width, field.width);
            kept.decimals = std::max(kept.decimals, field.decimals);
            changed = true;
        }
    }
    return changed ? std::optional(tables::Structure(std::move(fields))) : std::nullopt;
}

/// An archive made before the live tables gained a field, or widened one, would drop or cut it.
void fit_archive_to_live_tables(tables::Database& database) {
    for (const std::string_view table : archived_tables) {
        const std::string closed = archived(table);
        const std::optional<tables::Structure> structure =
            widened(database.open(table).structure(), database.open(closed).structure(), table);
        if (structure)
            tables::change_structure(database, closed, *structure);
    }
}

} // namespace

tables::Outcome archive_client(tables::Database& database, const QString& client_id) {
    complete_archive_folder(database);
    fit_archive_to_live_tables(database);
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
