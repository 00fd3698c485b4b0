// The .fpt file. A memo is never written over: a change goes to the end of the file, so a block number
// stands for one text until the table is packed.
#pragma once

#include "platform/tables/format/layout.h"

namespace ksw::tables {

/// The block that a memo field's bytes point to; 0 for an empty memo.
std::uint32_t memo_block(std::string_view field_bytes);

class MemoFile {
public:
    explicit MemoFile(std::unique_ptr<File> file);

    File& file() const { return *file_; }
    std::uint64_t block_size() const { return block_size_; }
    std::string read(std::uint32_t block) const;

private:
    std::unique_ptr<File> file_;
    std::uint64_t block_size_;
};

/// Lays out memos for the end of a file; writing them is left to the caller.
class MemoTail {
public:
    static constexpr std::uint64_t usual_block_size = 64;
    static std::string new_file_header();

    MemoTail(const File& file, std::uint64_t file_size, std::uint64_t block_size);

    /// Returns the bytes for the row's field.
    std::string add(std::string_view text);
    /// What was added since the last call.
    Patch take();
    Patch header_patch() const;

private:
    const File& file_;
    std::uint64_t block_size_;
    Patch added_;
};

} // namespace ksw::tables
