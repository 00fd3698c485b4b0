// The header of a .dbf file, and where rows and fields lie in it.
#pragma once

#include "platform/tables/file_system.h"
#include "platform/tables/format/moment.h"
#include "platform/tables/outcome.h"
#include "platform/tables/row.h"

namespace ksw::tables {

inline constexpr char end_of_table = 0x1A;
inline constexpr char deleted_mark = '*';

inline bool is_deleted(std::string_view row) {
    return row.front() == deleted_mark;
}

class Layout {
public:
    /// Throws `Error` when the format cannot hold such rows. Files of other programs may leave a header of
    /// another length, and say so in `first_row`.
    explicit Layout(Structure structure, std::optional<std::size_t> first_row = {});

    const Structure& structure() const { return structure_; }
    const FieldSpec& field(std::size_t index) const { return structure_.fields()[index]; }
    std::size_t field_count() const { return structure_.fields().size(); }
    bool has_memos() const;

    const std::string& blank_row() const { return blank_row_; }
    std::size_t row_length() const { return blank_row_.size(); }
    std::uint64_t row_offset(RecordNumber record) const {
        return first_row_ + static_cast<std::uint64_t>(record - 1) * row_length();
    }
    std::size_t field_offset(std::size_t index) const { return offsets_[index]; }
    std::string_view bytes_of(std::string_view row, std::size_t index) const {
        return row.substr(offsets_[index], static_cast<std::size_t>(field(index).width));
    }
    void put(std::string& row, std::size_t index, std::string_view bytes) const {
        bytes.copy(&row[offsets_[index]], bytes.size());
    }

private:
    Structure structure_;
    std::vector<std::size_t> offsets_;
    std::string blank_row_;
    std::size_t first_row_;
};

struct TableHeader {
    Layout layout;
    bool has_index = false;
    TableMoment moment{};
};

/// Some bytes of a file and their place.
struct Patch {
    std::uint64_t offset = 0;
    std::string bytes;
};

TableHeader read_header(File& file);
/// What every save changes in the header: read in one call.
struct Counts {
    std::int64_t rows = 0;
    TableMoment moment;
    /// Where the header says that the rows begin, and how long each is: another program that adds, drops or
    /// widens a field changes them.
    std::uint64_t first_row = 0;
    std::uint64_t row_length = 0;
    /// What a save changes: the lengths are the fields', which are compared with the layout instead.
    bool operator==(const Counts& other) const { return rows == other.rows && moment == other.moment; }
};
/// Checked against the size of the file only when `folder` is given, since that costs a call: a file too
/// short for its count names `kestrowe-setup repair` on that data folder, which counts the whole rows it
/// holds.
Counts read_counts(File& file, const Layout& layout, const std::filesystem::path* folder);
/// The whole rows that the file holds, whatever its header counts.
std::int64_t whole_rows(File& file, const Layout& layout);
/// A table whose file ends before the last of the `rows` that are counted: the open, a read and a save name
/// it alike, with `kestrowe-setup repair` on that data folder, which counts the whole rows that it holds.
Damaged cut_short(File& file, const Layout& layout, std::int64_t rows, const std::filesystem::path& folder);
/// How far the file reaches past its counted rows with bytes other than the end mark and the filling that a
/// commit reserves ahead (0x1A, or 0x00 where a power cut left a hole): 0 in a sound file. It costs a call
/// for the size, and reads only when the file is longer than its rows.
std::uint64_t uncounted_length(File& file, const Layout& layout, std::int64_t rows);
/// A phrase for `damaged` on what lies past the counted rows; empty when nothing does.
std::string uncounted_fault(File& file, const Layout& layout, std::int64_t rows);
/// The header of a table without rows.
std::string encode_header(const TableHeader& header);
/// The row count and the moment of a save, and today as the date of the last change.
Patch counts_patch(const Layout& layout, std::int64_t rows, const TableMoment& moment);
Patch flags_patch(const TableHeader& header);

} // namespace ksw::tables
