// Reads the headers of tables and memo files as the format lays them down, without the engine, so that the
// sweep's idea of where a row lies does not depend on the code that it tries.
#include "torture/damage/folder_map.h"

#include <algorithm>
#include <fstream>

namespace ksw::tools {
namespace {

namespace fs = std::filesystem;

std::string contents_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint64_t little_endian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = count; i > 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i - 1));
    return value;
}

std::uint64_t big_endian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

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

std::string table_of(const fs::path& relative) {
    std::string name = relative.parent_path().empty()
                           ? relative.stem().string()
                           : (relative.parent_path() / relative.stem()).generic_string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

constexpr std::size_t descriptor_length = 32;
constexpr char end_of_descriptors = 0x0D;
constexpr std::size_t memo_prefix = 8;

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
    std::sort(files_.begin(), files_.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const MappedFile& file : files_) {
        if (file.kind == FileKind::table)
            map_table(folder, file);
    }
}

void FolderMap::map_table(const fs::path& folder, const MappedFile& file) {
    const std::string bytes = contents_of(folder / file.name);
    TableLayout& layout = tables_at_[file.table];
    tables_.push_back(file.table);
    layout.rows = static_cast<tables::RecordNumber>(little_endian(bytes, 4, 4));
    layout.first_row = little_endian(bytes, 8, 2);
    layout.row_length = little_endian(bytes, 10, 2);

    std::vector<std::size_t> memo_fields;
    for (std::size_t at = descriptor_length, offset = 1; bytes.at(at) != end_of_descriptors;
         at += descriptor_length) {
        if (bytes.at(at + 11) == 'M')
            memo_fields.push_back(offset);
        offset += static_cast<unsigned char>(bytes.at(at + 16));
    }
    if (memo_fields.empty())
        return;
    fs::path memo_name = file.name;
    memo_name.replace_extension(".fpt");
    const std::string memos = contents_of(folder / memo_name);
    if (memos.empty())
        return;
    const std::uint64_t block_size = big_endian(memos, 6, 2);
    std::vector<MemoSpan>& spans = memos_[file.table];
    for (tables::RecordNumber record = 1; record <= layout.rows; ++record) {
        const std::uint64_t row =
            layout.first_row + static_cast<std::uint64_t>(record - 1) * layout.row_length;
        for (const std::size_t field : memo_fields) {
            const std::uint64_t block = little_endian(bytes, row + field, 4);
            if (block == 0 || bytes.compare(row + field, 4, "    ") == 0)
                continue;
            // The zeros that fill the memo's last block are its own: zeroing them with its text changes
            // only that row's text.
            const std::uint64_t begin = block * block_size + memo_prefix;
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
        if (begin <= layout.first_row || layout.row_length == 0)
            return std::nullopt;
        const std::uint64_t index = (begin - layout.first_row) / layout.row_length;
        const std::uint64_t flag = layout.first_row + index * layout.row_length;
        // What follows the last row is only the end mark, whose loss harms nobody.
        const std::uint64_t rows_end =
            layout.first_row + static_cast<std::uint64_t>(layout.rows) * layout.row_length;
        if (begin == flag || std::min(end, rows_end) > flag + layout.row_length ||
            index >= static_cast<std::uint64_t>(layout.rows))
            return std::nullopt;
        return DataRow{file.table, static_cast<tables::RecordNumber>(index) + 1};
    }
    if (file.kind == FileKind::memo && memos_.contains(file.table)) {
        for (const MemoSpan& span : memos_.at(file.table)) {
            if (span.begin <= begin && end <= span.end)
                return DataRow{file.table, span.record};
        }
    }
    return std::nullopt;
}

} // namespace ksw::tools
