// Reads and writes tag headers.
#include "platform/tables/index/tag_header.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"

namespace ksw::tables {
namespace {

// Converts between the bytes of a tag header and a `TagHeader`. Reading also takes unique,
// conditional and descending tags, and marks them as not plain; writing yields only plain ones. An
// empty expression stands for the directory and sets its bit.
constexpr unsigned unique_bit = 0x01, condition_bit = 0x08, compact_bit = 0x20, compound_bit = 0x40,
                   directory_bit = 0x80;
constexpr std::size_t max_key_length = 240;

namespace at {
constexpr std::size_t root = 0, free = 4, key_length = 12, options = 14, signature = 15, descending = 502;
constexpr std::size_t condition_position = 504, condition_length = 506, expression_length = 510,
                      expression = 512;
} // namespace at

} // namespace

TagHeader read_tag_header(File& file, std::uint32_t offset) {
    const std::string bytes = read_exactly(file, offset, tag_header_size);
    const std::uint64_t options = load_le(bytes, at::options, 1);
    const std::size_t key_length = load_le(bytes, at::key_length, 2);
    if ((options & compact_bit) == 0 || key_length == 0 || key_length > max_key_length)
        damaged(file, "there is no tag at byte " + std::to_string(offset));
    // The expression is read up to its first zero byte; if there is none, the string's own
    // terminator ends it.
    return {static_cast<std::uint32_t>(load_le(bytes, at::root, 4)), key_length, &bytes[at::expression],
            (options & (unique_bit | condition_bit)) == 0 && load_le(bytes, at::descending, 2) == 0};
}

std::string encode_tag_header(const TagHeader& header) {
    std::string bytes(tag_header_size, '\0');
    store_le(bytes, at::root, 4, header.root);
    store_le(bytes, at::free, 4, no_node);
    store_le(bytes, at::key_length, 2, header.key_length);
    store_le(bytes, at::options, 1,
             compact_bit | compound_bit | (header.expression.empty() ? directory_bit : 0));
    bytes[at::signature] = 1;
    // Both lengths count a closing zero: an expression of 8 characters gets the length 9, and the
    // empty condition after it the position 9 and the length 1.
    store_le(bytes, at::condition_position, 2, header.expression.size() + 1);
    store_le(bytes, at::condition_length, 2, 1);
    store_le(bytes, at::expression_length, 2, header.expression.size() + 1);
    // As many bytes are replaced as are put in, so the header keeps its size.
    bytes.replace(at::expression, header.expression.size(), header.expression);
    return bytes;
}

} // namespace ksw::tables
