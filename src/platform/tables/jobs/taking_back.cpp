// Taking back the rows that a table's file holds past its header's count, as far as they can be read.
#include "platform/tables/format/file_access.h"
#include "platform/tables/jobs/replacement.h"
#include "platform/tables/maintenance.h"

namespace ksw::tables {
namespace {

/// Why the row cannot be counted; empty when it can.
std::string fault_of(Table& table, RecordNumber record, std::string_view row) {
    const std::string name = "row " + std::to_string(record);
    if (row.front() != ' ' && !is_deleted(row))
        return name + " is marked neither live nor deleted";
    try {
        for (std::size_t field = 0; field < table.layout().field_count(); ++field)
            table.value(row, field);
    } catch (const InUse&) {
        throw;
    } catch (const Error& error) {
        return name + " cannot be read: " + error.what();
    }
    return {};
}

} // namespace

TakenBack take_back_rows(Database& database, std::string_view table) {
    Replacement replacement(database, table);
    Table& old = replacement.open_old(false);
    const Layout& layout = old.layout();
    if (uncounted_length(old.file(), layout, old.rows()) == 0)
        return {};
    TakenBack taken;
    const std::uint64_t size = old.file().size();
    RecordNumber record = old.rows() + 1;
    for (; layout.row_offset(record + 1) <= size; ++record) {
        const std::string row = read_exactly(old.file(), layout.row_offset(record), layout.row_length());
        taken.why_left = fault_of(old, record, row);
        if (!taken.why_left.empty())
            break;
        ++taken.rows;
    }
    taken.bytes_left = uncounted_length(old.file(), layout, old.rows() + taken.rows);
    if (taken.bytes_left > 0 && taken.why_left.empty())
        taken.why_left = "what follows row " + std::to_string(record - 1) + " is not a whole row";
    if (taken.bytes_left == 0)
        taken.why_left.clear(); // Only filling follows, which a commit leaves when it fails.
    if (taken.rows > 0) {
        // The index does not know the rows yet, and says so until the tags are rebuilt.
        TableMoment moment = replacement.moment();
        moment.index_save = old.moment().index_save;
        moment.memo_save = old.moment().memo_save;
        replacement.set_moment(moment);
        replacement.patch(replacement.name().rows, counts_patch(layout, old.rows() + taken.rows, moment));
        replacement.swap();
    }
    return taken;
}

bool take_as_it_is(Database& database, std::string_view table) {
    Folder& folder = Session::of(database).folder;
    const FoundName found = folder.find(TableName(table).rows);
    if (!found.exists)
        return false;
    require_inside(folder.files(), folder.path(), found.name);
    auto file = folder.files().open(folder.path_of(found.name), OpenMode::read);
    std::string start(TableMoment::offset + TableMoment::size, '\0');
    if (file->read(0, start) != start.size() || start.front() != '\x30')
        return false;
    const TableMoment moment = TableMoment::decode(std::string_view(start).substr(TableMoment::offset));
    std::optional<std::uint32_t> latest;
    {
        const Folder::Hold hold(folder, Intent::read);
        latest = folder.latest_save(moment.mark);
        if (!moment.stamped() || !latest || *latest <= moment.save)
            return false;
    }
    // Its next saves go past every save of the copy that was lost, so that none of that copy's files, put
    // back later, can pass for one of them. Past the last save there is none: the table takes that one, and
    // its next is its stamp afresh, under a mark that no file of the lost copy carries.
    file.reset();
    Replacement replacement(database, table);
    TableMoment taken = moment;
    taken.save = *latest == TableMoment::last_save ? *latest : *latest + 1;
    replacement.set_moment(taken);
    replacement.patch(replacement.name().rows, {TableMoment::offset, taken.encode()});
    replacement.swap();
    return true;
}

} // namespace ksw::tables
