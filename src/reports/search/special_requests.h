// The two fixed questions of the special request reports, answered into a work table.
#pragma once

#include "data/schema/shapes.h"
#include "data/shared_tables.h"
#include "reports/search/matching.h"

namespace ksw::special_report_1 {

inline constexpr std::string_view table = "special_report_1";

inline constexpr Text comboname{table, "comboname", 30};
inline constexpr Text casenum{table, "casenum", 12};
inline constexpr Date dol{table, "dol"}; // date of loss
// As wide as the doctor's own fields, so that the report shows a long name whole.
inline constexpr Text clinicname{table, "clinicname", width::name};
inline constexpr Text doctorname{table, "doctorname", width::name};

} // namespace ksw::special_report_1

namespace ksw::reports {

enum class SpecialRequest { doctor, brief_comment };

/// A `special_report_1` line for each row that holds the text and whose client the case-status filter lets
/// through, sorted by name. A blank text is found nowhere. Nothing when the search was stopped.
std::optional<std::vector<Record>> special_request_lines(const SharedTables& shared, SpecialRequest request,
                                                         const QString& typed,
                                                         const KeepGoing& keep_going = {});

/// Writes all of the lines as `special_report_1_sorted`, and the first of each name as `special_report_1`.
void write_special_report_tables(tables::Database& workstation, std::vector<Record> lines);

} // namespace ksw::reports
