// Stamps a table with a new mark, with its index and memo file as they are: one that no save has stamped yet,
// as one from before the stamps, or one whose count of saves has run out.
#include "platform/tables/cursors/session.h"
#include "platform/tables/format/file_access.h"
#include "platform/tables/maintenance.h"

namespace ksw::tables {
namespace {

/// Under a write hold, with the companions in step with the table.
void stamp(Session& session, Table& opened, TableMoment after) {
    const TableMoment before = opened.moment();
    const Stamp stamp{after.mark, after.save};
    Batch batch;
    const TableName& files = opened.file_names();
    if (IndexFile* index = opened.index()) {
        after.index_save = after.save;
        batch.expect({files.index, IndexMoment::offset, encode(before.index()), encode(stamp)});
        batch.write(
            files.index, &index->file(),
            {IndexMoment::offset, IndexMoment{stamp, static_cast<std::uint32_t>(opened.rows())}.encode()});
    }
    if (opened.layout().has_memos() && session.folder.find(files.memos).exists) {
        after.memo_save = after.save;
        batch.expect({files.memos, MemoMoment::offset, encode(before.memos()), encode(stamp)});
        // The file is taken as it is, so its texts are where the rows point from this save on.
        batch.write(files.memos, &opened.memos().file(),
                    {MemoMoment::offset,
                     encode(stamp) + MemoOrigin{after.save, fields_print(opened.layout())}.encode()});
    }
    batch.expect({files.rows, TableMoment::offset, before.encode(), after.encode()});
    batch.write(files.rows, &opened.file(), {TableMoment::offset, after.encode()});
    try {
        session.folder.commit(batch, {opened.counter()});
    } catch (...) {
        opened.forget();
        throw;
    }
    opened.committed(opened.rows(), after);
}

/// Stamps the table with the moment that `after` gives for the one it has, unless that is none.
bool stamp_if(Database& database, std::string_view table,
              const std::function<std::optional<TableMoment>(const TableMoment&)>& after) {
    Session& session = Session::of(database);
    const TableName name(table);
    std::shared_ptr<Table> opened = session.find_open(name);
    if (!opened)
        opened = open_table(session.folder, name, {});
    const Folder::Hold hold(session.folder, Intent::write);
    opened->catch_up();
    const std::optional<TableMoment> moment = after(opened->moment());
    if (!moment)
        return false;
    opened->require_writable();
    if (!opened->in_step())
        opened->require_in_step();
    stamp(session, *opened, *moment);
    return true;
}

} // namespace

bool stamp_table(Database& database, std::string_view table) {
    return stamp_if(database, table, [](const TableMoment& before) -> std::optional<TableMoment> {
        if (before.stamped())
            return std::nullopt;
        return before.next();
    });
}

bool stamp_afresh(Database& database, std::string_view table) {
    return stamp_if(database, table, [](const TableMoment& before) -> std::optional<TableMoment> {
        if (!before.at_last_save())
            return std::nullopt;
        return TableMoment::afresh(before.mark);
    });
}

} // namespace ksw::tables
