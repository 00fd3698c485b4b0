// Which save last wrote each file of a table. A table's three files are copied, put back and opened by other
// programs one by one, and each on its own may be well formed; what shows that they belong together is that
// each carries the save that last wrote it, in header bytes that other programs leave alone:
//
// | File   | Bytes | What                                                                           |
// | ------ | ----- | ------------------------------------------------------------------------------ |
// | `.dbf` | 12-15 | the table's mark, made at random when the table is first stamped             |
// | `.dbf` | 16-19 | the table's save, raised by every commit and job that changes it               |
// | `.dbf` | 20-23 | the save that last wrote the index                                             |
// | `.dbf` | 24-27 | the save that last wrote the memo file                                         |
// | `.cdx` | 16-27 | the table's mark, the save that last wrote it, and the rows it was brought to |
// | `.fpt` | 8-15  | the table's mark and the save that last wrote it                              |
// | `.fpt` | 16-23 | the save that wrote it from its first block, and a print of the table's fields |
//
// All are little-endian, and the saves are in Gray code (below). A file that was never stamped holds zeros
// there, and so does a table's record of a companion that it has not stamped yet.
#pragma once

#include "platform/tables/format/bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ksw::tables {

/// A companion's stamp: the table it belongs to, and the save that last wrote it.
struct Stamp {
    std::uint32_t mark = 0;
    std::uint32_t save = 0;
    bool operator==(const Stamp&) const = default;
};

/// A save is stored in Gray code, in which the next save differs from the last in a single bit. So a write of
/// the next save that a cut leaves half done holds one of the two, and never reads as some later save, which
/// would let a journal from an older copy pass for one that was cut while it wrote.
inline std::string save_bytes(std::uint32_t save) {
    return le_bytes(4, save ^ (save >> 1));
}
inline std::uint32_t load_save(std::string_view bytes, std::size_t at) {
    auto save = static_cast<std::uint32_t>(load_le(bytes, at, 4));
    for (std::uint32_t shift = 1; shift < 32; shift <<= 1)
        save ^= save >> shift;
    return save;
}

inline Stamp decode_stamp(std::string_view bytes) {
    return {static_cast<std::uint32_t>(load_le(bytes, 0, 4)), load_save(bytes, 4)};
}
inline std::string encode(Stamp stamp) {
    return le_bytes(4, stamp.mark) + save_bytes(stamp.save);
}

/// What a `.dbf` records of itself and its companions.
struct TableMoment {
    static constexpr std::size_t offset = 12;
    static constexpr std::size_t size = 16;
    /// The largest save that the bytes hold. A table that has reached it takes no further save until it is
    /// stamped afresh, with a new mark, since the next would read as save 0 and disown its companions.
    static constexpr std::uint32_t last_save = 0xFFFF'FFFF;

    std::uint32_t mark = 0;
    std::uint32_t save = 0;
    std::uint32_t index_save = 0;
    std::uint32_t memo_save = 0;

    bool operator==(const TableMoment&) const = default;
    bool stamped() const { return mark != 0; }
    /// What the index must carry, and the memo file.
    Stamp index() const { return {index_save == 0 ? 0 : mark, index_save}; }
    Stamp memos() const { return {memo_save == 0 ? 0 : mark, memo_save}; }

    static TableMoment decode(std::string_view bytes) {
        return {static_cast<std::uint32_t>(load_le(bytes, 0, 4)), load_save(bytes, 4), load_save(bytes, 8),
                load_save(bytes, 12)};
    }
    std::string encode() const {
        return le_bytes(4, mark) + save_bytes(save) + save_bytes(index_save) + save_bytes(memo_save);
    }
    bool at_last_save() const { return stamped() && save == last_save; }
    /// The moment of the next save: a table never stamped gets its mark now. Not for one `at_last_save`.
    TableMoment next() const;
    /// The first save under a mark that is not `old_mark`, as a table's first stamp or its stamp afresh.
    static TableMoment afresh(std::uint32_t old_mark = 0);
};

/// What an index carries: the stamp, and how many rows the table had then.
struct IndexMoment {
    static constexpr std::size_t offset = 16;
    static constexpr std::size_t size = 12;

    Stamp stamp;
    std::uint32_t rows = 0;

    static IndexMoment decode(std::string_view bytes) {
        return {decode_stamp(bytes), static_cast<std::uint32_t>(load_le(bytes, 8, 4))};
    }
    std::string encode() const { return tables::encode(stamp) + le_bytes(4, rows); }
    bool operator==(const IndexMoment&) const = default;
};

/// Where a memo file carries its stamp.
struct MemoMoment {
    static constexpr std::size_t offset = 8;
    static constexpr std::size_t size = 8;
};

/// Where a memo file's texts come from. Memos are never written over, so from the save that began the file
/// (a new table, a pack, a change of fields) every text stays where it was written: a table of any later save
/// finds its texts in the file of any save after it. The print of the table's fields then tells a file
/// from before another program rewrote the table with new fields. Zeros, in a file never stamped or stamped
/// before the origin was kept, say nothing.
struct MemoOrigin {
    static constexpr std::size_t offset = 16;
    static constexpr std::size_t size = 8;

    std::uint32_t begun = 0;
    std::uint32_t fields = 0;
    bool known() const { return begun != 0; }
    bool operator==(const MemoOrigin&) const = default;

    static MemoOrigin decode(std::string_view bytes) {
        return {load_save(bytes, 0), static_cast<std::uint32_t>(load_le(bytes, 4, 4))};
    }
    std::string encode() const { return save_bytes(begun) + le_bytes(4, fields); }
};

} // namespace ksw::tables
