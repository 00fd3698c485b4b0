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

/// Brings a header that counts rows past the end of its file back to the whole rows that the file holds, and
/// makes filling of the part of a row that may follow them, which no count can take in. Returns how many rows
/// it no longer counts, and the bytes of that part.
std::pair<std::int64_t, std::uint64_t> count_whole_rows(Database& database, std::string_view table) {
    Folder& folder = Session::of(database).folder;
    const FoundName found = folder.find(TableName(table).rows);
    if (!found.exists)
        return {};
    auto file = folder.files().open(folder.path_of(found.name), OpenMode::read);
    const TableHeader header = read_header(*file);
    try {
        (void)read_counts(*file, header.layout, &folder.path());
        return {};
    } catch (const Damaged& error) {
        if (error.mend() != Damaged::Mend::repair)
            throw;
    }
    const std::int64_t counted = read_counts(*file, header.layout, nullptr).rows;
    const std::int64_t whole = whole_rows(*file, header.layout);
    const std::uint64_t part = uncounted_length(*file, header.layout, whole);
    file.reset();
    Replacement replacement(database, table);
    TableMoment moment = replacement.moment();
    moment.index_save = header.moment.index_save;
    moment.memo_save = header.moment.memo_save;
    replacement.set_moment(moment);
    replacement.patch(replacement.name().rows, counts_patch(header.layout, whole, moment));
    if (part > 0)
        replacement.patch(replacement.name().rows,
                          {header.layout.row_offset(whole + 1), std::string(part, end_of_table)});
    replacement.swap();
    return {counted - whole, part};
}

} // namespace

TakenBack take_back_rows(Database& database, std::string_view table) {
    if (const auto [missing, part] = count_whole_rows(database, table); missing > 0)
        return {.missing = missing, .part_cut = part};
    Replacement replacement(database, table);
    // A table of another moment than its companions still holds the rows that it holds.
    Table& old = replacement.open_old(false, true);
    const Layout& layout = old.layout();
    if (uncounted_length(old.file(), layout, old.rows()) == 0)
        return {};
    TakenBack taken;
    // No row is taken past the size that a table's file can have.
    const std::uint64_t size = std::min(old.file().size(), max_file_size);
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

TakenAsItIs take_as_it_is(Database& database, std::string_view table) {
    Folder& folder = Session::of(database).folder;
    const FoundName found = folder.find(TableName(table).rows);
    if (!found.exists)
        return {};
    require_inside(folder.files(), folder.path(), found.name);
    {
        auto file = folder.files().open(folder.path_of(found.name), OpenMode::read);
        std::string start(TableMoment::offset + TableMoment::size, '\0');
        if (file->read(0, start) != start.size() || start.front() != '\x30' ||
            !TableMoment::decode(std::string_view(start).substr(TableMoment::offset)).stamped())
            return {};
    }
    Replacement replacement(database, table);
    // Without its index, which may be damaged or missing: the tags are rebuilt afterwards.
    Table& old = replacement.open_old(false, true);
    const TableMoment moment = old.moment();
    TakenAsItIs taken;
    std::uint32_t newest = moment.save;
    if (const auto latest =
            [&] {
                const Folder::Hold hold(folder, Intent::read);
                return folder.latest_save(moment.mark);
            }();
        latest && *latest > moment.save) {
        taken.older_than_record = true;
        newest = *latest;
    }
    if (const FoundName index = folder.find(old.file_names().index);
        index.exists && old.marked_as_indexed()) {
        std::string bytes(IndexMoment::size, '\0');
        auto file = folder.files().open(folder.path_of(index.name), OpenMode::read);
        if (file->read(IndexMoment::offset, bytes) == bytes.size()) {
            if (const IndexMoment stamp = IndexMoment::decode(bytes);
                stamp.stamp.mark == moment.mark && stamp.stamp.save > moment.index_save) {
                taken.older_than_index = true;
                newest = std::max(newest, stamp.stamp.save);
            }
        }
    }
    TableMoment after = moment;
    // A memo file that cannot be taken leaves the table as it is, since only the backup mends that.
    bool memos_blocked = false;
    if (old.layout().has_memos() && folder.find(old.file_names().memos).exists) {
        const MemoFile& memos = old.memos();
        const Stamp stamp = memos.stamp();
        const MemoOrigin& origin = memos.origin();
        const Stamp expected = moment.memos();
        const bool same_fields = origin.fields == 0 || origin.fields == fields_print(old.layout());
        if (stamp.mark == moment.mark && same_fields && stamp.save > expected.save && origin.known() &&
            origin.begun <= expected.save) {
            taken.older_than_memos = true;
            after.memo_save = stamp.save;
            newest = std::max(newest, stamp.save);
        } else if (const bool older = stamp.mark == moment.mark && same_fields && stamp.save < expected.save;
                   older || (stamp == Stamp{} && expected.mark != 0)) {
            const MemoReach reach = reach_of(old, memos);
            memos_blocked = reach.stray || (!older && !reach.lost.empty());
            if (!memos_blocked) {
                taken.memos_older = older;
                taken.memos_rewritten = !older;
                for (const auto& [record, field] : reach.lost) {
                    taken.emptied.emplace_back(record, old.layout().field(field).name);
                    replacement.patch(
                        replacement.name().rows,
                        {old.layout().row_offset(record) + old.layout().field_offset(field), le_bytes(4, 0)});
                }
            }
        } else if (stamp == expected && stamp.mark == moment.mark && !same_fields) {
            // Another program renamed a field in the table's header alone.
            const MemoReach reach = reach_of(old, memos);
            memos_blocked = reach.stray || !reach.lost.empty();
            taken.fields_changed = !memos_blocked;
        } else {
            memos_blocked = stamp != expected || !same_fields;
        }
    }
    if (!taken || memos_blocked)
        return {};
    // Its next saves go past every save of the copy that was lost, so that none of that copy's files, put
    // back later, can pass for one of them. A table that has lost texts goes on under a new mark, since the
    // lost memo file, put back later, would hold other texts where its rows now point. Past the last save
    // there is none: the table takes that one, and its next is its stamp afresh, under a mark that no file of
    // the lost copy carries.
    after.save = newest == TableMoment::last_save ? newest : newest + 1;
    if (taken.memos_older) {
        const std::uint32_t lost_mark = after.mark;
        while (after.mark == lost_mark || after.mark == 0)
            after.mark = TableMoment{}.next().mark;
    }
    if (taken.memos_older || taken.memos_rewritten || taken.fields_changed) {
        after.memo_save = after.save;
        const MemoOrigin origin =
            taken.memos_older ? old.memos().origin() : MemoOrigin{after.save, fields_print(old.layout())};
        replacement.patch(replacement.name().memos,
                          {MemoMoment::offset, encode(Stamp{after.mark, after.save}) + origin.encode()});
    }
    replacement.set_moment(after);
    replacement.patch(replacement.name().rows, {TableMoment::offset, after.encode()});
    replacement.swap();
    return taken;
}

} // namespace ksw::tables
