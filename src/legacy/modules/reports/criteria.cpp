// The older criteria screen of the case report.
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/defends.h"
#include "data/standard_values.h"
#include "legacy/modules/case_modules.h"
#include "legacy/modules/module_frame.h"
#include "platform/forms/kit.h"
#include "reports/cases/case_report.h"

namespace ksw {

using namespace forms;
using namespace reports;

// Gathers the search criteria in local variables that the boxes edit, then runs the case report
// from them. On Proceed the ranges and the adjuster pass through conditions_of(), while the
// assigned person and the status are added here as conditions on their own tables. The report runs
// before the screen closes; Cancel closes it without one. The boxes and buttons refer to these
// locals, so they must be declared before the screen.
void criteria_screen(App& app) {
    const InModule module = enter_module(app, {});
    CaseCriteria typed;
    QString startassgn, startstatus, whereto;
    Screen screen(app.ui,
                  {.name = "criteria", .title = "REPORT CRITERIA SELECTION", .frame = Frame::no_close_box});
    const auto proceed = [&] {
        CaseConditions conditions = conditions_of(typed);
        // Blanks alone count as not filled in, but the text is handed on as typed, untrimmed.
        if (!startassgn.trimmed().isEmpty())
            conditions.push_back({auto2::table, begins_with(auto2::handledby, startassgn)});
        // Here "Open" is that one status, and not the group of the cases still being worked on.
        if (!startstatus.isEmpty())
            conditions.push_back({auto_::table, is_one_of(auto_::status, {startstatus})});
        // The legend belongs to the application's state and not to this screen, so one set earlier
        // would otherwise still stand while this report runs.
        app.state.date_range_legend.clear();
        // The report is given the order that the shared case table is in at the moment of pressing
        // Proceed.
        run_case_report(app, "statute", app.tables.auto_.view().order, conditions, whereto);
        screen.close();
    };
    const Matrix ranges{{Item(), "From", "To"},
                        range_row("Statute Date Range", typed.statute),
                        range_row("Interview Date Range", typed.interview),
                        range_row("Accident Date Range", typed.accident),
                        range_row("Last Name Range", typed.last_name)};
    const auto line = [](const QString& caption, const Item& how, Box box) {
        return Items{caption, how, box.width(22).called(caption)};
    };
    // Each line has three cells; the empty one in the middle keeps the boxes of the last two lines
    // in the same column as the first. The empty first status lets the user take a choice back,
    // and proceed() then adds no status condition.
    const Matrix texts{
        line("Assigned To", label("Equal To").color(colors::accent),
             text(startassgn, auto2::handledby.width).upper()),
        line("Defendant's Adjuster", {}, text(typed.adjuster, defends::insadjust1.width).upper()),
        line("Status Of Case", {}, drop_down(startstatus, QStringList{""} + work_comp_statuses()))};
    screen.run(Column{heading("Fill In Items Appropriate For Your Search"),
                      note("Items Not Filled In Will Be Ignored During Report"), panel(ranges), panel(texts),
                      destination_line(whereto),
                      Buttons{button("&Proceed", proceed), button("&Cancel", screen.closer()).cancels()}});
}

} // namespace ksw
