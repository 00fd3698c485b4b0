// Reads the headers of tables and memo files as the format lays them down, without the engine, so that the
// sweep's idea of where a row lies does not depend on the code that it tries.
#include "torture/damage/folder_map.h"

#include "torture/damage/file_bytes.h"

#include <algorithm>

namespace ksw::tools {
namespace {

namespace fs = std::filesystem;

// Files for which this gives nothing are left out of the map. Case is ignored, so `NOTES.DBF`
// counts as a table.
std::optional<FileKind> kind_of(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".dbf")
        return FileKind::table;
    if (extension == ".cdx")
        return FileKind::index;
    if (extension == ".fpt")
        return FileKind::memo;
    if (extension == ".jnl")
        return FileKind::journal;
    return std::nullopt;
}

// Gives a table, its index and its memo file one shared key: `Sub/Orders.DBF` and `Sub/Orders.CDX`
// both become `sub/orders`. The generic form keeps the slash the same on every platform.
std::string table_of(const fs::path& relative) {
    std::string name = relative.parent_path().empty()
                           ? relative.stem().string()
                           : (relative.parent_path() / relative.stem()).generic_string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

FolderMap::FolderMap(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::optional<FileKind> kind = entry.is_regular_file() ? kind_of(entry.path()) : std::nullopt;
        if (!kind)
            continue;
        const fs::path relative = entry.path().lexically_relative(folder);
        files_.push_back({relative, *kind, entry.file_size(),
                          *kind == FileKind::journal ? std::string() : table_of(relative)});
    }
    // Directory iteration has no set order. Sorting before the tables are mapped gives `files_`
    // and `tables_` an order that depends only on the names.
    std::sort(files_.begin(), files_.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const MappedFile& file : files_) {
        if (file.kind == FileKind::table)
            map_table(folder, file);
    }
}

void FolderMap::map_table(const fs::path& folder, const MappedFile& file) {
    const std::string bytes = read_file(folder / file.name);
    const TableBytes header(bytes);
    TableLayout& layout = tables_at_[file.table];
    tables_.push_back(file.table);
    layout.rows = header.rows;
    layout.first_row = header.first_row;
    layout.row_length = header.row_length;
    layout.fields = header.fields;

    fs::path memo_name = file.name;
    memo_name.replace_extension(".fpt");
    const std::string memos = read_file(folder / memo_name);
    // Leaves the table without an entry in `memos_`, which is why `row_at` asks `contains` before
    // it looks there.
    if (memos.empty())
        return;
    const std::uint64_t block_size = memo_block_size(memos);
    std::vector<MemoSpan>& spans = memos_[file.table];
    for (tables::RecordNumber record = 1; record <= layout.rows; ++record) {
        const std::uint64_t row = header.row_at(record);
        for (const FieldBytes& field : header.fields) {
            if (field.type != 'M')
                continue;
            const std::uint64_t block = little_endian(bytes, row + field.offset, 4);
            // A memo field holds a block number in four bytes; zero or four blanks mean that the
            // row has no memo, so there is no span to record.
            if (block == 0 || bytes.compare(row + field.offset, 4, "    ") == 0)
                continue;
            // The zeros that fill the memo's last block are its own: zeroing them with its text changes
            // only that row's text.
            const std::uint64_t begin = block * block_size + memo_prefix;
            // The length is the second half of the block header, just before the text. With blocks
            // of 64 bytes, block 10 has its text at 648; a length of 100 ends it at 748, which the
            // next line rounds up to 768.
            const std::uint64_t end = begin + big_endian(memos, begin - 4, 4);
            spans.push_back({begin, (end + block_size - 1) / block_size * block_size, record});
        }
    }
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.begin < b.begin; });
}

std::optional<DataRow> FolderMap::row_at(const MappedFile& file, std::uint64_t begin,
                                         std::uint64_t end) const {
    if (file.kind == FileKind::table) {
        const TableLayout& layout = tables_at_.at(file.table);
        // The byte at `first_row` is the first row's deletion flag, so it is turned away with the
        // header. The test for a zero row length must come before the division below.
        if (begin <= layout.first_row || layout.row_length == 0)
            return std::nullopt;
        // With rows of 50 bytes from 296, byte 350 gives index 1 and a flag at 346, hence record
        // 2, whose fields run from 347 up to 396.
        const std::uint64_t index = (begin - layout.first_row) / layout.row_length;
        const std::uint64_t flag = layout.first_row + index * layout.row_length;
        // What follows the last row is only the end mark, whose loss harms nobody.
        const std::uint64_t rows_end =
            layout.first_row + static_cast<std::uint64_t>(layout.rows) * layout.row_length;
        // Refuses a range that starts on the flag, runs into the next row or starts after the last
        // one. Clipping `end` to `rows_end` lets a range that starts inside the last row run on to
        // the end of the file and still count as that row's.
        if (begin == flag || std::min(end, rows_end) > flag + layout.row_length ||
            index >= static_cast<std::uint64_t>(layout.rows))
            return std::nullopt;
        return DataRow{file.table, static_cast<tables::RecordNumber>(index) + 1};
    }
    if (file.kind == FileKind::memo && memos_.contains(file.table)) {
        for (const MemoSpan& span : memos_.at(file.table)) {
            // The whole range must lie in one span. Block headers and free blocks are in none, so
            // a range that touches them falls through to the empty result, as do index and journal
            // files.
            if (span.begin <= begin && end <= span.end)
                return DataRow{file.table, span.record};
        }
    }
    return std::nullopt;
}

} // namespace ksw::tools
