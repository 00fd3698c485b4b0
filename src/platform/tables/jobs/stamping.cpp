// Stamps a table that no save has stamped yet, as one from before the stamps, with its index and memo file.
#include "platform/tables/cursors/session.h"
#include "platform/tables/format/file_access.h"
#include "platform/tables/maintenance.h"

namespace ksw::tables {

bool stamp_table(Database& database, std::string_view table) {
    Session& session = Session::of(database);
    const TableName name(table);
    std::shared_ptr<Table> opened = session.find_open(name);
    if (!opened)
        opened = open_table(session.folder, name, {});
    const Folder::Hold hold(session.folder, Intent::write);
    opened->catch_up();
    if (opened->moment().stamped())
        return false;
    opened->require_writable();
    opened->require_in_step();
    const TableMoment before = opened->moment();
    TableMoment after = before.next();
    const Stamp stamp{after.mark, after.save};
    Batch batch;
    const TableName& files = opened->file_names();
    if (IndexFile* index = opened->index()) {
        after.index_save = after.save;
        batch.expect({files.index, IndexMoment::offset, encode(before.index()), encode(stamp)});
        batch.write(
            files.index, &index->file(),
            {IndexMoment::offset, IndexMoment{stamp, static_cast<std::uint32_t>(opened->rows())}.encode()});
    }
    if (opened->layout().has_memos() && session.folder.find(files.memos).exists) {
        after.memo_save = after.save;
        batch.expect({files.memos, MemoMoment::offset, encode(before.memos()), encode(stamp)});
        // The file is taken as it is, so its texts are where the rows point from this save on.
        batch.write(files.memos, &opened->memos().file(),
                    {MemoMoment::offset,
                     encode(stamp) + MemoOrigin{after.save, fields_print(opened->layout())}.encode()});
    }
    batch.expect({files.rows, TableMoment::offset, before.encode(), after.encode()});
    batch.write(files.rows, &opened->file(), {TableMoment::offset, after.encode()});
    try {
        session.folder.commit(batch, {opened->counter()});
    } catch (...) {
        opened->forget();
        throw;
    }
    opened->committed(opened->rows(), after);
    return true;
}

} // namespace ksw::tables
