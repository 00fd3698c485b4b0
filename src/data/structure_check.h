// Whether a table's stored structure can hold everything that the program writes into it. A narrower field
// would cut a value or refuse it at every save, so such a folder is named before anybody works on it.
#pragma once

#include "platform/tables/maintenance.h"

#include <string_view>
#include <vector>

namespace ksw {

/// A sentence on how a stored table falls short of the program, and what mends it.
struct Shortfall {
    std::string text;
    /// `widen` for a field that is narrower, or missing, since an update of the program delivers it; `backup`
    /// for one held as another type, or a missing one that a tag is made of, since no update and no rebuild
    /// of the tags makes such a table right.
    tables::Cure cure;
    bool operator==(const Shortfall&) const = default;
};

/// One for each field that the program declares for `table` and that `stored` lacks, or holds as another
/// type, or with fewer characters, decimals or places before the point: "auto.dbf: CLIADD is 34 characters
/// wide; Kestrowe needs 35". A table that lacks most of the declared fields is another table under that name,
/// and gets one sentence that says so. `file` is how the sentences name the table. A wider field or one that
/// the program does not know is no shortfall; nor is a missing password hash, which the login adds.
std::vector<Shortfall> structure_shortfalls(std::string_view table, const tables::Structure& stored,
                                            std::string_view file);

/// Whether any of the shortfalls is mended only by the backup.
bool needs_backup(const std::vector<Shortfall>& shortfalls);

/// A table whose structure falls short of the program's. `file()` is the path of its `.dbf` in UTF-8.
class NarrowStructure : public tables::Error {
public:
    NarrowStructure(std::string file, const std::vector<Shortfall>& shortfalls);
    const std::string& file() const { return file_; }
    /// `backup` when any of its shortfalls needs it.
    tables::Cure cure() const { return cure_; }

private:
    std::string file_;
    tables::Cure cure_;
};

/// Throws `NarrowStructure` when `structure_shortfalls` finds any in the structure of a table of the folder,
/// named as `Database::open` takes it ("auto", "ksw_closed_files/auto").
void require_full_structure(const tables::Database& database, std::string_view name,
                            const tables::Structure& stored);

} // namespace ksw
