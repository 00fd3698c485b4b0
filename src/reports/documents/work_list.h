// The documents in the grid and their check marks: the work table `scan_temp` of this desk.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/database.h"
#include "reports/documents/document_files.h"

#include "platform/fields/confined_files.h"

namespace ksw::scan_temp {

inline constexpr std::string_view table = "scan_temp";

inline constexpr Text filename{table, "filename", 70};
inline constexpr Text comboname{table, "comboname", 254}; // the full path
inline constexpr Text xtention{table, "xtention", 4};
inline constexpr Flag isselected{table, "isselected"};

} // namespace ksw::scan_temp

namespace ksw::reports {

/// The table's texts are for reading only: they may be cut, and are in one code page. Files are
/// reached through the `Document` that stands behind each row.
class WorkList {
public:
    /// Starts empty. Throws `tables::InUse` while another copy of the screen on this desk has the table.
    explicit WorkList(const QDir& install_folder);

    tables::Cursor& rows() { return rows_; }

    /// In place of all that it holds, unchecked.
    void list(const Documents& documents);
    /// Unless it is there already, shown or not.
    void add(const Document& document);
    void drop(const Document& document);

    /// No types for every type. The marks and the tasks know only the rows that are shown.
    void show_only(const QStringList& types);
    void check_all(bool checked);
    Documents checked() const;

private:
    void append(const Document& document);
    const Document& document_of(const tables::Cursor& row) const;
    void store();

    tables::Database database_;
    tables::Cursor rows_;
    Documents by_record_;
};

/// The rows that the layout `scan_docs_report` runs over; here `comboname` is the path within the data
/// folder. A file whose path that field cannot hold is copied into `stand_ins`, which is made if need be.
std::vector<Record> report_lines(const Documents& documents, const QDir& data_folder,
                                 std::optional<ConfinedTray>& stand_ins);
tables::Structure scan_temp_structure();

} // namespace ksw::reports
