// Integers of any width in either byte order, and a checksum.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ksw::tables {

inline std::uint64_t load_le(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

inline std::uint64_t load_be(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

inline void store_le(std::string& bytes, std::size_t at, std::size_t width, std::uint64_t value) {
    for (std::size_t i = 0; i < width; ++i, value >>= 8)
        bytes[at + i] = static_cast<char>(value);
}

inline void store_be(std::string& bytes, std::size_t at, std::size_t width, std::uint64_t value) {
    for (std::size_t i = width; i-- > 0; value >>= 8)
        bytes[at + i] = static_cast<char>(value);
}

inline std::string le_bytes(std::size_t width, std::uint64_t value) {
    std::string bytes(width, '\0');
    store_le(bytes, 0, width, value);
    return bytes;
}

inline std::string be_bytes(std::size_t width, std::uint64_t value) {
    std::string bytes(width, '\0');
    store_be(bytes, 0, width, value);
    return bytes;
}

constexpr std::uint64_t round_up(std::uint64_t size, std::uint64_t unit) {
    return (size + unit - 1) / unit * unit;
}

/// 64-bit FNV-1a. It is stored in files, so it must be the same on every platform. Bytes taken in pieces
/// give the same sum when each piece goes on from the sum of those before it.
inline std::uint64_t checksum(std::string_view bytes, std::uint64_t hash = 0xCBF29CE484222325) {
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    return hash;
}

} // namespace ksw::tables
