// The .fpt file. A memo is never written over: a change goes to the end of the file, so a block number
// stands for one text until the table is packed. Every memo is text, and none that we write is empty, since
// an empty memo is stored as block 0; other programs write one as a text of no length followed by zeros, and
// a block header that says anything else is damage. The rest of a memo's last block is
// zeros, or end marks when its text ends in a zero, so that its length cannot grow into the filling unseen.
#pragma once

#include "platform/tables/format/layout.h"
#include "platform/tables/format/moment.h"

namespace ksw::tables {

/// The block that a memo field's bytes point to; 0 for an empty memo.
std::uint32_t memo_block(std::string_view field_bytes);

/// What a save changes in a memo file's header.
struct MemoHeader {
    std::uint64_t free_block = 0;
    std::uint64_t block_size = 0;
    Stamp stamp;
    MemoOrigin origin{};
};
/// A print of a table's fields for `MemoOrigin`: names, types and widths. Never 0.
std::uint32_t fields_print(const Layout& layout);
/// Throws `Damaged` for a block size of 0.
MemoHeader read_memo_header(File& file);

class MemoFile {
public:
    explicit MemoFile(std::unique_ptr<File> file);

    File& file() const { return *file_; }
    std::uint64_t block_size() const { return block_size_; }
    /// As the file was opened or its header last read again.
    Stamp stamp() const { return stamp_; }
    /// Whether the header, read again, is not as it was: another user's save, or a copy put back over the
    /// file, has moved its stamp, origin or block size.
    bool read_header_again();
    /// Whether the header now holds another stamp or origin than was last read.
    bool header_moved() const;
    const MemoOrigin& origin() const { return origin_; }
    std::string read(std::uint32_t block) const;
    /// Walks the memos from the first block to the header's first free one, and throws at the first that
    /// is not whole: a changed length breaks the walk, since every memo, live or dead, is still where it was
    /// written. Blocks of filling between them are passed over. Marks the blocks that begin a memo.
    std::vector<bool> memo_starts() const;

private:
    /// Reads at least the memo's block header into `bytes`, and returns the length of its text.
    std::uint64_t text_length(std::uint64_t offset, std::string& bytes) const;

    std::unique_ptr<File> file_;
    std::uint64_t block_size_;
    Stamp stamp_;
    MemoOrigin origin_;
};

/// Lays out memos for the end of a file; writing them is left to the caller.
class MemoTail {
public:
    static constexpr std::uint64_t usual_block_size = 64;
    static std::string new_file_header();

    /// From the end of the file's last block; a header whose free block lies beyond that is damaged.
    MemoTail(File& file, std::uint64_t file_size, const MemoHeader& header);

    /// Returns the bytes for the row's field.
    std::string add(std::string_view text);
    /// What was added since the last call.
    Patch take();
    /// The free block and the stamp of the save, and the origin of a file that the save begins.
    Patch header_patch(Stamp stamp, const std::optional<MemoOrigin>& origin = {}) const;

private:
    const File& file_;
    std::uint64_t block_size_;
    Patch added_;
};

} // namespace ksw::tables
