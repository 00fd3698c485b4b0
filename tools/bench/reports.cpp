// Selecting from every client: the case report by special criteria, and the unlimited search.
#include "reports/reports.h"

#include "bench/screens.h"
#include "reports/cases/criteria.h"

namespace ksw::tools {
namespace {

using testing::Driver;
using testing::Office;

constexpr int runs = 5;

auto case_report_with(const reports::CaseCriteria& criteria) {
    return [conditions = reports::conditions_of(criteria)](Office& office) {
        Driver user(office);
        return median_time(runs, [&] { reports::select_cases(user.app().tables, "comboname", conditions); });
    };
}

/// From pressing Search until the matching rows are on the screen.
double search(Office& office) {
    Driver user(office);
    user.open(unlimited_search);
    user.give_password(Office::master_password);
    user.double_click_line("AUTO");
    user.double_click_line("CLIFNAME");
    return median_time(
        runs, [&] { user.click("Search"); },
        [&](int run) {
            if (run > 0)
                user.close_window();
            user.enter("text", "ma");
        });
}

void bench_reports(const Offices& offices) {
    const reports::Range<QDate> year{{2009, 1, 1}, {2009, 12, 31}};
    offices.compare("case_report_dates", case_report_with({.accident = year, .status = "Open"}));
    offices.compare("case_report_adjuster", case_report_with({.adjuster = "an"}));
    offices.compare("unlimited_search", search);
}

const ScreenBench bench{"reports", bench_reports};

} // namespace
} // namespace ksw::tools
