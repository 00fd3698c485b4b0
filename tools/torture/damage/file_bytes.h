// The bytes of tables, memos and journals as the format lays them down, read and written without the engine,
// so that neither the sweep's map of a folder nor its other program depends on the code that it tries.
#pragma once

#include "platform/tables/row.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ksw::tools {

std::string read_file(const std::filesystem::path& file);
/// Replaces what the file holds. Throws when it cannot.
void write_file(const std::filesystem::path& file, std::string_view bytes);

std::uint64_t little_endian(std::string_view bytes, std::size_t at, std::size_t count);
std::uint64_t big_endian(std::string_view bytes, std::size_t at, std::size_t count);
void put_little_endian(std::string& bytes, std::size_t at, std::size_t count, std::uint64_t value);
void put_big_endian(std::string& bytes, std::size_t at, std::size_t count, std::uint64_t value);

struct FieldBytes {
    std::string name;
    char type = 'C';
    /// From the row's deletion flag.
    std::size_t offset = 0;
    std::size_t width = 0;
    std::size_t decimals = 0;
};

/// A table's header and field descriptors.
struct TableBytes {
    explicit TableBytes(std::string_view table);

    tables::RecordNumber rows = 0;
    std::uint64_t first_row = 0, row_length = 0;
    std::vector<FieldBytes> fields;

    std::uint64_t row_at(tables::RecordNumber record) const {
        return first_row + static_cast<std::uint64_t>(record - 1) * row_length;
    }
};

/// A memo's block header: its kind and its length.
constexpr std::size_t memo_prefix = 8;
inline std::uint64_t memo_block_size(std::string_view memos) {
    return big_endian(memos, 6, 2);
}
/// The first block that no memo uses yet.
inline std::uint64_t memo_free_block(std::string_view memos) {
    return big_endian(memos, 0, 4);
}

/// Whether a journal holds a commit that is still to be done.
bool journal_unfinished(std::string_view journal);

} // namespace ksw::tools
