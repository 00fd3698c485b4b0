// Where the files of an undamaged folder keep their rows and memos, so that a damage can be placed in any
// of them, and told apart when it falls on the bytes of one row's data.
#pragma once

#include "torture/damage/file_bytes.h"

#include <filesystem>
#include <map>
#include <optional>

namespace ksw::tools {

enum class FileKind { table, index, memo, journal };
inline constexpr std::array<std::string_view, 4> file_kind_names{"table", "index", "memo", "journal"};

struct MappedFile {
    /// Under the folder.
    std::filesystem::path name;
    FileKind kind = FileKind::table;
    std::uint64_t size = 0;
    /// The table that it belongs to, as `Database::open` names it; the journal belongs to none.
    std::string table;
};

/// A row of a table whose own bytes were hit.
struct DataRow {
    std::string table;
    tables::RecordNumber record = 0;
};

class FolderMap {
public:
    /// Reads the table, index, memo and journal files of the folder and its sub-folders.
    explicit FolderMap(const std::filesystem::path& folder);

    const std::vector<MappedFile>& files() const { return files_; }
    const std::vector<std::string>& tables() const { return tables_; }
    /// Rows in the header of the table's file.
    tables::RecordNumber rows(const std::string& table) const { return tables_at_.at(table).rows; }
    std::uint64_t first_row(const std::string& table) const { return tables_at_.at(table).first_row; }
    std::uint64_t row_length(const std::string& table) const { return tables_at_.at(table).row_length; }
    const std::vector<FieldBytes>& fields(const std::string& table) const {
        return tables_at_.at(table).fields;
    }

    /// The row whose field bytes, or whose memo's text and filling, hold all the bytes from `begin` up to
    /// `end`. Not
    /// when they reach a deletion flag, a header, a memo's block header or free space: those are the
    /// format's own bytes.
    std::optional<DataRow> row_at(const MappedFile& file, std::uint64_t begin, std::uint64_t end) const;

private:
    struct TableLayout {
        std::uint64_t first_row = 0, row_length = 0;
        tables::RecordNumber rows = 0;
        std::vector<FieldBytes> fields;
    };
    /// The text of one memo and the filling of its last block, from `begin` up to `end`.
    struct MemoSpan {
        std::uint64_t begin = 0, end = 0;
        tables::RecordNumber record = 0;
    };

    void map_table(const std::filesystem::path& folder, const MappedFile& file);

    std::vector<MappedFile> files_;
    std::vector<std::string> tables_;
    std::map<std::string, TableLayout> tables_at_;
    std::map<std::string, std::vector<MemoSpan>> memos_;
};

} // namespace ksw::tools
