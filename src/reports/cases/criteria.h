// What a case report is asked to list, and the cases that meet it.
#pragma once

#include "data/shared_tables.h"
#include "reports/search/matching.h"

namespace ksw::reports {

/// As typed. Whatever is left empty takes no part.
struct CaseCriteria {
    Range<QDate> statute{}, interview{}, accident{}, manager_assigned{}, negotiator_assigned{}, settled{};
    Range<QString> last_name{};
    QString case_manager{}, negotiator{}, attorney{}, storage_box{}, adjuster{}, status{};
};

struct CaseCondition {
    /// Whose row is tested: `auto`, `auto2`, or `defends` for the client's first defendant.
    std::string_view table;
    tables::Filter passes;
    QString legend{};
};
using CaseConditions = std::vector<CaseCondition>;

CaseConditions conditions_of(const CaseCriteria& criteria);
/// The line that spells the conditions out on the report.
QString legend_of(const CaseConditions& conditions);

/// The `auto` rows that meet every condition and the menu's case-status filter, in the order of that tag.
std::optional<std::vector<RecordNumber>> select_cases(const SharedTables& shared, std::string_view order,
                                                      const CaseConditions& conditions,
                                                      const KeepGoing& keep_going = {});

} // namespace ksw::reports
