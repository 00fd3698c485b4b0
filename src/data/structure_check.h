// Whether a table's stored structure can hold everything that the program writes into it. A narrower field
// would cut a value or refuse it at every save, so such a folder is named before anybody works on it.
#pragma once

#include "platform/tables/database.h"

#include <string_view>
#include <vector>

namespace ksw {

/// One sentence for each field that the program declares for `table` and that `stored` lacks, or holds as
/// another type, or with fewer characters, decimals or places before the point: "auto.dbf: CLIADD is 34
/// characters wide; Kestrowe needs 35". `file` is how the sentences name the table. A wider field or one
/// that the program does not know is no shortfall; nor is a missing password hash, which the login adds.
std::vector<std::string> structure_shortfalls(std::string_view table, const tables::Structure& stored,
                                              std::string_view file);

/// A table whose structure falls short of the program's. `file()` is the path of its `.dbf` in UTF-8.
class NarrowStructure : public tables::Error {
public:
    NarrowStructure(std::string file, const std::vector<std::string>& shortfalls);
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

/// Throws `NarrowStructure` when `structure_shortfalls` finds any in the structure of a table of the folder,
/// named as `Database::open` takes it ("auto", "ksw_closed_files/auto").
void require_full_structure(const tables::Database& database, std::string_view name,
                            const tables::Structure& stored);

} // namespace ksw
