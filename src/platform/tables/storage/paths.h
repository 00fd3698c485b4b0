// From the name of a table to its files, found without regard to case.
#pragma once

#include "platform/tables/file_system.h"

#include <optional>

namespace ksw::tables {

/// Whether a relative name cannot lead out of the folder.
bool stays_inside(std::string_view name);

/// Paths under the folder, in UTF-8.
struct TableName {
    /// Throws `Error` for a name that leads out of the folder.
    explicit TableName(std::string_view table);

    std::string base; ///< In lower case: two names of one table have the same base.
    std::string rows;
    std::string memos;
    std::string index;
    bool own_extension = false;
};

struct FoundName {
    /// As the disk spells it, as far as it exists.
    std::string name;
    bool exists = false;
};

/// Throws `FileFault`, naming the link and where it leads, when a part of that name under the folder is a
/// link whose real place lies outside the folder's own: the folder's files are never read or written out
/// there. A link that stays inside is followed.
void require_inside(FileSystem& files, const std::filesystem::path& folder, std::string_view name);
/// The same once the file is open, and the open file is the one that the name now leads to: a link that
/// leads out, swapped in between the check and the open, is refused, and nothing is read or written through
/// the handle.
void require_opened_inside(FileSystem& files, const std::filesystem::path& folder, std::string_view name,
                           File& opened);

FoundName find_file(FileSystem& files, const std::filesystem::path& folder, const std::string& name);

} // namespace ksw::tables
