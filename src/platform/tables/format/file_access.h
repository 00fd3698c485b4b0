// Reading files that may be damaged, and saying so.
#pragma once

#include "platform/tables/file_system.h"
#include "platform/tables/outcome.h"

namespace ksw::tables {

/// The formats hold offsets in 31 bits, and the top of that range is left to the locks.
inline constexpr std::uint64_t max_file_size = 0x7800'0000;
/// The most that one save writes to the journal. It bounds what a desk takes into memory to finish a save,
/// and so the filling that a save which failed before its moment leaves past a table's rows.
inline constexpr std::uint64_t max_save_size = std::uint64_t{256} << 20;

inline std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return {text.begin(), text.end()};
}

inline std::filesystem::path path_from(std::string_view utf8_text) {
    return std::u8string(utf8_text.begin(), utf8_text.end());
}

/// The command that mends a fault, as the user can paste it: a folder with a blank in its name is quoted.
inline std::string setup_command(std::string_view command, const std::filesystem::path& folder) {
    const std::string name = utf8(folder);
    return "kestrowe-setup " + std::string(command) + ' ' +
           (name.find(' ') == std::string::npos ? name : '"' + name + '"');
}

[[noreturn]] inline void damaged(const File& file, const std::string& fault) {
    throw Damaged(utf8(file.path()), utf8(file.path()) + " is damaged: " + fault + ".");
}

inline void check_room(const File& file, std::uint64_t size) {
    if (size > max_file_size)
        throw Error(utf8(file.path()) + " is full: it cannot grow beyond 2 GB.");
}

inline void read_into(File& file, std::uint64_t offset, std::span<char> buffer) {
    if (file.read(offset, buffer) != buffer.size())
        damaged(file, "it ends before byte " + std::to_string(offset + buffer.size()));
}

inline std::string read_exactly(File& file, std::uint64_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    read_into(file, offset, bytes);
    return bytes;
}

} // namespace ksw::tables
