// Whether a table's files agree, asked before anybody types, and what an older memo file lacks.
#include "platform/tables/cursors/session.h"
#include "platform/tables/maintenance.h"

namespace ksw::tables {
namespace {

// A table that the session already has open is shared; otherwise it is opened without writing.
// Either way it catches up under a read hold, so that the answer is about its present state.
std::shared_ptr<Table> opened(Database& database, std::string_view table) {
    Session& session = Session::of(database);
    const TableName name(table);
    std::shared_ptr<Table> found = session.find_open(name);
    if (!found)
        found = open_table(session.folder, name, {.writing = false});
    const Folder::Hold hold(session.folder, Intent::read);
    found->catch_up();
    return found;
}

} // namespace

void require_in_step(Database& database, std::string_view table) {
    opened(database, table)->require_in_step();
}

std::vector<std::pair<RecordNumber, std::string>> lost_memos(Database& database, std::string_view table) {
    const std::shared_ptr<Table> found = opened(database, table);
    std::vector<std::pair<RecordNumber, std::string>> lost;
    // Without memo fields nothing can be lost, and the memo file is not asked for.
    if (!found->layout().has_memos())
        return lost;
    // The hold taken in `opened` ended with that call, so reading the rows and memos needs one of
    // its own.
    const Folder::Hold hold(found->folder(), Intent::read);
    for (const auto& [record, field] : reach_of(*found, found->memos()).lost)
        lost.emplace_back(record, found->layout().field(field).name);
    return lost;
}

} // namespace ksw::tables
