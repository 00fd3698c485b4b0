// Turns changed rows into writes to the table, its memos and its tags.
#include "platform/tables/storage/table_edit.h"

#include "platform/tables/format/file_access.h"
#include "platform/tables/format/values.h"

#include <algorithm>

namespace ksw::tables {
namespace {

/// From the first byte that differs to the last.
Patch difference(std::uint64_t offset, std::string_view before, std::string_view after) {
    if (before.empty())
        return {offset, std::string(after)};
    const auto first = std::mismatch(after.begin(), after.end(), before.begin()).first;
    const auto last = std::mismatch(after.rbegin(), std::make_reverse_iterator(first), before.rbegin()).first;
    return {offset + static_cast<std::uint64_t>(first - after.begin()), std::string(first, last.base())};
}

} // namespace

TableEdit::TableEdit(Table& table) : table_(table), reader_(table) {
    table.catch_up();
    table.require_as_read();
    rows_ = table.rows();
}

std::string& TableEdit::row(RecordNumber record) {
    auto found = edited_.find(record);
    if (found == edited_.end()) {
        const std::string stored(reader_.read(record));
        found = edited_.emplace(record, EditedRow{stored, stored}).first;
    }
    return found->second.after;
}

RecordNumber TableEdit::append() {
    check_room(table_.file(), table_.layout().row_offset(rows_ + 2));
    if (rows_ == table_.rows())
        table_.require_all_rows_counted();
    edited_[++rows_].after = table_.layout().blank_row();
    return rows_;
}

void TableEdit::set(RecordNumber record, std::size_t field, const Value& value) {
    const Layout& layout = table_.layout();
    if (layout.field(field).type != FieldType::memo) {
        layout.put(row(record), field, encode_value(layout.field(field), value).value());
        return;
    }
    if (!memos_) {
        // The header is read again, since only what it says now keeps a new memo off the blocks that rows
        // point to.
        File& file = table_.memos().file();
        const MemoHeader header = read_memo_header(file);
        if (header.stamp != table_.moment().memos())
            throw table_.replaced(file);
        table_.require_still_named(file);
        memos_.emplace(file, file.size(), header);
    }
    layout.put(row(record), field, memos_->add(std::get<std::string>(value)));
}

void TableEdit::add_to(Batch& batch) {
    const TableName& names = table_.file_names();
    const Layout& layout = table_.layout();
    const auto write = [&batch](const std::string& name, File& file, Patch patch) {
        if (!patch.bytes.empty())
            batch.write(name, &file, std::move(patch));
    };
    IndexFile* index = table_.index();
    bool changed = rows_ != table_.rows() || memos_;
    for (const auto& [record, row] : edited_) {
        changed = changed || row.before != row.after;
        write(names.rows, table_.file(), difference(layout.row_offset(record), row.before, row.after));
        if (index)
            index->update(record, row.before, row.after);
    }
    moment_ = table_.moment();
    if (!changed)
        return; // A save that changes nothing leaves the files as they were.
    if (rows_ > table_.rows())
        write(names.rows, table_.file(), {layout.row_offset(rows_ + 1), {end_of_table}});

    // Each file that the save writes carries it, and the journal keeps what each carried before, so that the
    // save is never done again to a file from another moment.
    const TableMoment before = moment_;
    moment_ = before.next();
    const Stamp stamp{moment_.mark, moment_.save};
    if (index) {
        std::vector<Patch> changes = index->take_changes();
        // A new row always reaches the index, even one that has no tags, so that the rows it knows show.
        if (!changes.empty() || rows_ != table_.rows()) {
            // As for the memo file: an index put in place since the table was opened must not be written.
            if (decode_stamp(read_exactly(index->file(), IndexMoment::offset, sizeof(Stamp))) !=
                before.index())
                throw table_.replaced(index->file());
            table_.require_still_named(index->file());
            moment_.index_save = moment_.save;
            batch.expect({names.index, IndexMoment::offset, encode(before.index()), encode(stamp)});
            changes.push_back(
                {IndexMoment::offset, IndexMoment{stamp, static_cast<std::uint32_t>(rows_)}.encode()});
        }
        for (Patch& patch : changes)
            write(names.index, index->file(), std::move(patch));
    }
    if (memos_) {
        moment_.memo_save = moment_.save;
        batch.expect({names.memos, MemoMoment::offset, encode(before.memos()), encode(stamp)});
        write(names.memos, table_.memos().file(), memos_->take());
        write(names.memos, table_.memos().file(), memos_->header_patch(stamp));
    }
    batch.expect({names.rows, TableMoment::offset, before.encode(), moment_.encode()});
    write(names.rows, table_.file(), counts_patch(layout, rows_, moment_));
}

} // namespace ksw::tables
