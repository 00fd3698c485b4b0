// Reading the headers of tables, memos and journals byte by byte.
#include "torture/damage/file_bytes.h"

#include <fstream>

namespace ksw::tools {
namespace {

// The file header has this length too, so it is both the place of the first descriptor and the
// step to the next.
constexpr std::size_t descriptor_length = 32;
constexpr char end_of_descriptors = 0x0D;

} // namespace

// A file that is missing or cannot be opened reads as empty, without a throw.
// `FolderMap::map_table` counts on this for tables that have no memo file.
std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failed open or write while it can still be thrown; the stream's
    // destructor would drop the error.
    if (!out.flush())
        throw std::runtime_error("Cannot write " + file.string() + ".");
}

std::uint64_t little_endian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    // Runs from the last byte down, so the first ends lowest: 10 27 gives 0x27, then 0x2710, which
    // is 10000. Reading past the end throws std::out_of_range.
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

void put_little_endian(std::string& bytes, std::size_t at, std::size_t count, std::uint64_t value) {
    // Bits above `count` bytes are dropped without notice: 300 put into one byte leaves 44.
    for (std::size_t i = 0; i < count; ++i)
        bytes.at(at + i) = static_cast<char>(value >> (8 * i));
}

void put_big_endian(std::string& bytes, std::size_t at, std::size_t count, std::uint64_t value) {
    for (std::size_t i = 0; i < count; ++i)
        bytes.at(at + count - 1 - i) = static_cast<char>(value >> (8 * i));
}

TableBytes::TableBytes(std::string_view table)
    : rows(static_cast<tables::RecordNumber>(little_endian(table, 4, 4))),
      first_row(little_endian(table, 8, 2)), row_length(little_endian(table, 10, 2)) {
    // Offsets start at 1 because the deletion flag takes byte 0 of a row: widths 10 and 4 give
    // offsets 1 and 11. Without an end mark the loop stops by throwing std::out_of_range.
    for (std::size_t at = descriptor_length, offset = 1; table.at(at) != end_of_descriptors;
         at += descriptor_length) {
        const std::string_view name = table.substr(at, 11);
        FieldBytes field{std::string(name.substr(0, name.find('\0'))), table.at(at + 11), offset,
                         static_cast<unsigned char>(table.at(at + 16)),
                         static_cast<unsigned char>(table.at(at + 17))};
        offset += field.width;
        fields.push_back(std::move(field));
    }
}

bool journal_unfinished(std::string_view journal) {
    // A journal with the notice keeps its header in the sector after it; the length of the unfinished commit
    // comes first.
    constexpr std::size_t header = 512;
    const std::size_t at = journal.starts_with("Kestrowe journal, version ") ? header : 0;
    // The size is tested first, so a journal too short for its length field counts as finished
    // instead of throwing; with the notice, that takes 520 bytes.
    return journal.size() >= at + 8 && little_endian(journal, at, 8) != 0;
}

} // namespace ksw::tools
