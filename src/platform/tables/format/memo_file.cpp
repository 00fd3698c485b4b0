// A memo is a kind, a length and the text, padded to whole blocks. All integers here are big-endian.
#include "platform/tables/format/memo_file.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"

#include <algorithm>
#include <utility>

namespace ksw::tables {
namespace {

constexpr std::size_t header_length = 512;
constexpr std::size_t block_size_at = 6;
constexpr std::size_t prefix_length = 8;
constexpr std::uint64_t text_kind = 1;
constexpr std::size_t first_read_length = 4096;

/// Whole blocks of the end marks with which a commit lengthens a file before it writes, or of the zeros of
/// a hole that a power cut left where they were to be.
bool is_filling(std::string_view block) {
    return block.find_first_not_of(end_of_table) == std::string_view::npos ||
           block.find_first_not_of('\0') == std::string_view::npos;
}

/// Throws, in the words of a read, where the file ends inside the last memo's length or text, as a file cut
/// short leaves it: the filling that a commit writes first would stand for the rest of that text, which
/// would then read as whole, or as an empty memo. Looks back from the end for the block where the last memo
/// begins, past whole blocks of filling.
void require_last_memo_whole(File& file, std::uint64_t size, std::uint64_t block_size) {
    const std::uint64_t first = round_up(header_length, block_size);
    std::uint64_t reach = first_read_length;
    bool text_seen = false;
    for (std::uint64_t end = round_up(size, block_size); end > first; reach = std::uint64_t{64} << 10) {
        const std::uint64_t start = end - std::min(end - first, round_up(reach, block_size));
        const std::string bytes =
            read_exactly(file, start, static_cast<std::size_t>(std::min(end, size) - start));
        for (std::uint64_t offset = end; offset > start;) {
            offset -= block_size;
            const std::string_view block =
                std::string_view(bytes).substr(static_cast<std::size_t>(offset - start),
                                               static_cast<std::size_t>(std::min(block_size, size - offset)));
            if (!text_seen && is_filling(block))
                continue;
            text_seen = true;
            if (block.size() < 4 || load_be(block, 0, 4) != text_kind)
                continue; // Inside a text that begins further back.
            const std::string at = std::to_string(offset / block_size);
            if (block.size() < prefix_length)
                damaged(file, "there is no memo at block " + at);
            if (offset + prefix_length + load_be(block, 4, 4) > size)
                damaged(file, "the memo at block " + at + " runs past its end");
            return;
        }
        end = start;
    }
}

} // namespace

std::uint32_t memo_block(std::string_view field_bytes) {
    return field_bytes == "    " ? 0 : static_cast<std::uint32_t>(load_le(field_bytes, 0, 4));
}

std::uint32_t fields_print(const Layout& layout) {
    std::string fields;
    for (std::size_t field = 0; field < layout.field_count(); ++field) {
        const FieldSpec& spec = layout.field(field);
        fields += spec.name + '\0' + static_cast<char>(spec.type) + le_bytes(2, spec.width) +
                  static_cast<char>(spec.decimals);
    }
    const std::uint64_t sum = checksum(fields);
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(sum ^ sum >> 32));
}

MemoHeader read_memo_header(File& file) {
    const std::string bytes = read_exactly(file, 0, MemoOrigin::offset + MemoOrigin::size);
    const MemoHeader header{load_be(bytes, 0, 4), load_be(bytes, block_size_at, 2),
                            decode_stamp(std::string_view(bytes).substr(MemoMoment::offset)),
                            MemoOrigin::decode(std::string_view(bytes).substr(MemoOrigin::offset))};
    if (header.block_size == 0)
        damaged(file, "its block size is 0");
    return header;
}

MemoFile::MemoFile(std::unique_ptr<File> file) : file_(std::move(file)) {
    const MemoHeader header = read_memo_header(*file_);
    block_size_ = header.block_size;
    stamp_ = header.stamp;
    origin_ = header.origin;
}

bool MemoFile::read_header_again() {
    const MemoHeader header = read_memo_header(*file_);
    const bool moved =
        header.stamp != stamp_ || !(header.origin == origin_) || header.block_size != block_size_;
    block_size_ = header.block_size;
    stamp_ = header.stamp;
    origin_ = header.origin;
    return moved;
}

bool MemoFile::header_moved() const {
    const MemoHeader header = read_memo_header(*file_);
    return header.stamp != stamp_ || !(header.origin == origin_) || header.block_size != block_size_;
}

std::uint64_t MemoFile::text_length(std::uint64_t offset, std::string& bytes) const {
    // Most memos are short, and come whole with the read that finds their length.
    bytes.resize(first_read_length);
    bytes.resize(file_->read(offset, bytes));
    const std::string block = std::to_string(offset / block_size_);
    // A zeroed block would otherwise read as an empty memo.
    if (offset < header_length || bytes.size() < prefix_length || load_be(bytes, 0, 4) != text_kind)
        damaged(*file_, "there is no memo at block " + block);
    const std::uint64_t length = load_be(bytes, 4, 4);
    // Other programs store an empty memo as a text of no length, where we store block 0. Only zeros may
    // follow it in its block, so that the length of a text cut to 0 shows.
    if (length == 0) {
        const std::string_view rest = std::string_view(bytes).substr(
            prefix_length, static_cast<std::size_t>(std::min<std::uint64_t>(block_size_, bytes.size())) -
                               std::min<std::size_t>(prefix_length, bytes.size()));
        if (rest.find_first_not_of('\0') != std::string_view::npos)
            damaged(*file_, "there is no memo at block " + block);
        return 0;
    }
    if (offset + prefix_length + length > file_->size())
        damaged(*file_, "the memo at block " + block + " runs past its end");
    // No save writes a longer one, and a length claimed in a sparse file of gigabytes must not be allocated.
    if (length > max_save_size)
        damaged(*file_, "the memo at block " + block + " is longer than one save can write");
    // Zeros follow a text only when it does not end in one, so a length raised into them shows.
    const auto byte_at = [&](std::uint64_t at) {
        return at < bytes.size() ? bytes[at] : read_exactly(*file_, offset + at, 1)[0];
    };
    if (byte_at(prefix_length + length - 1) == '\0' && byte_at(prefix_length + length) != end_of_table)
        damaged(*file_, "the memo at block " + block + " runs into the zeros after it");
    return length;
}

std::string MemoFile::read(std::uint32_t block) const {
    std::string bytes;
    const std::uint64_t offset = block * block_size_;
    const std::uint64_t length = text_length(offset, bytes);
    if (prefix_length + length <= bytes.size())
        return bytes.substr(prefix_length, length);
    return read_exactly(*file_, offset + prefix_length, length);
}

std::vector<bool> MemoFile::memo_starts() const {
    const std::uint64_t first = round_up(header_length, block_size_);
    // A new file's header says 0 until its first memo.
    const std::uint64_t end = std::max(load_be(read_exactly(*file_, 0, 4), 0, 4) * block_size_, first);
    // Other programs end the file with the last memo's text, short of the end of its block.
    const std::uint64_t size = file_->size();
    if (end > round_up(size, block_size_))
        damaged(*file_, "its free space begins past its end");
    std::vector<bool> starts(end / block_size_);
    std::string bytes;
    for (std::uint64_t offset = first; offset < end;) {
        // A commit that never came to its moment leaves its filling, and the next one writes after it.
        if (is_filling(read_exactly(*file_, offset, std::min(block_size_, size - offset)))) {
            offset += block_size_;
            continue;
        }
        const std::uint64_t length = text_length(offset, bytes);
        const std::uint64_t text_end = offset + prefix_length + length;
        const std::uint64_t next = round_up(text_end, block_size_);
        if (next > end)
            damaged(*file_, "the memo at block " + std::to_string(offset / block_size_) +
                                " runs into the free space");
        // The rest of the last block is filling as written, so a length cut within the block shows here. The
        // text's last byte comes first.
        const std::uint64_t tail_end = std::min(next, size);
        const std::string tail = tail_end - offset <= bytes.size()
                                     ? bytes.substr(text_end - offset - 1, tail_end - text_end + 1)
                                     : read_exactly(*file_, text_end - 1, tail_end - text_end + 1);
        if (length > 0 &&
            tail.find_first_not_of(tail[0] == '\0' ? end_of_table : '\0', 1) != std::string::npos)
            damaged(*file_, "the length of the memo at block " + std::to_string(offset / block_size_) +
                                " does not fit its blocks");
        starts[offset / block_size_] = true;
        offset = next;
    }
    return starts;
}

std::string MemoTail::new_file_header() {
    std::string header(header_length, '\0');
    store_be(header, block_size_at, 2, usual_block_size);
    return header;
}

MemoTail::MemoTail(File& file, std::uint64_t file_size, const MemoHeader& header)
    : file_(file), block_size_(header.block_size) {
    // Such a header is not one that a save left, and a memo written where it points would make the file as
    // long as it says, up to gigabytes, with nothing before it.
    require_last_memo_whole(file, file_size, block_size_);
    const std::uint64_t whole_blocks = round_up(file_size, block_size_);
    if (header.free_block * block_size_ > whole_blocks)
        damaged(file, "its free space begins past its end");
    // Other programs end the file with the last memo's text, short of the end of its block, and a commit
    // killed as it lengthened the file leaves part of a block of filling. The block is made whole as the
    // first would be followed by zeros and the second is filling, so that a text cut short there shows.
    std::string rest;
    if (const std::uint64_t block_start = whole_blocks - block_size_; whole_blocks != file_size) {
        const std::string part = read_exactly(file, block_start, file_size - block_start);
        const bool filling = part.find_first_not_of(end_of_table) == std::string::npos;
        rest.assign(whole_blocks - file_size, filling ? end_of_table : '\0');
    }
    added_ = {file_size, std::move(rest)};
}

std::string MemoTail::add(std::string_view text) {
    if (text.empty())
        return le_bytes(4, 0);
    const std::uint64_t offset = added_.offset + added_.bytes.size();
    // A text that ends in a zero is followed by end marks, at least one, in place of the zeros that fill a
    // block, so that a length raised into those zeros cannot read as text.
    const bool ends_in_zero = text.back() == '\0';
    check_room(file_, offset + prefix_length + text.size() + (ends_in_zero ? 1 : 0));
    added_.bytes += be_bytes(4, text_kind) + be_bytes(4, text.size());
    added_.bytes += text;
    added_.bytes.resize(round_up(added_.offset + added_.bytes.size() + (ends_in_zero ? 1 : 0), block_size_) -
                            added_.offset,
                        ends_in_zero ? end_of_table : '\0');
    return le_bytes(4, offset / block_size_);
}

Patch MemoTail::take() {
    return std::exchange(added_, {added_.offset + added_.bytes.size(), {}});
}

Patch MemoTail::header_patch(Stamp stamp, const std::optional<MemoOrigin>& origin) const {
    return {0, be_bytes(4, (added_.offset + added_.bytes.size()) / block_size_) + std::string(2, '\0') +
                   be_bytes(2, block_size_) + encode(stamp) + (origin ? origin->encode() : std::string())};
}

} // namespace ksw::tables
