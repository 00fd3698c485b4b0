// Names of fields, tags and files, which are plain ASCII and compared without regard to case.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace ksw::tables {

inline constexpr std::size_t max_name_length = 10;

constexpr char lower_letter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

inline std::string lower_name(std::string_view name) {
    std::string result(name);
    std::transform(result.begin(), result.end(), result.begin(), lower_letter);
    return result;
}

/// The capital of a Windows-1252 letter, where the code page has one.
constexpr char upper_letter(char letter) {
    const auto code = static_cast<unsigned char>(letter);
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7))
        return static_cast<char>(code - 0x20);
    if (code == 0x9A || code == 0x9C || code == 0x9E)
        return static_cast<char>(code - 0x10);
    return code == 0xFF ? '\x9F' : letter;
}

inline std::string upper_name(std::string_view name) {
    std::string result(name);
    std::transform(result.begin(), result.end(), result.begin(), upper_letter);
    return result;
}

inline bool same_name(std::string_view a, std::string_view b) {
    return a == b || std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                [](char x, char y) { return lower_letter(x) == lower_letter(y); });
}

constexpr bool is_name_letter(char letter) {
    const char lower = lower_letter(letter);
    return (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '_';
}

inline bool is_valid_name(std::string_view name) {
    return !name.empty() && name.size() <= max_name_length && (name[0] < '0' || name[0] > '9') &&
           std::all_of(name.begin(), name.end(), is_name_letter);
}

/// For messages, which must stay valid UTF-8 whatever a damaged file holds.
inline std::string in_quotes(std::string_view text) {
    std::string result = "\"";
    for (const char letter : text)
        result += letter >= ' ' && letter <= '~' ? letter : '?';
    return result + '"';
}

} // namespace ksw::tables
