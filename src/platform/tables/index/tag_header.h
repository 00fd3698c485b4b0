// The 1,024 bytes that describe a tag. The file begins with one for the directory, a tree of tag names.
#pragma once

#include "platform/tables/index/node.h"

namespace ksw::tables {

inline constexpr std::size_t tag_header_size = 1024;
inline constexpr std::size_t max_expression_length = 500;
inline constexpr KeyFormat directory_format{10, ' '};

struct TagHeader {
    std::uint32_t root = no_node;
    std::size_t key_length = 0;
    std::string expression{}; ///< Empty for the directory.
    /// Ascending, over every row, and allowing equal keys: the only kind that we can use or keep up.
    bool plain = true;
};

TagHeader read_tag_header(File& file, std::uint32_t offset);
std::string encode_tag_header(const TagHeader& header);

} // namespace ksw::tables
