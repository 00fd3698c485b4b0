// The case report by special criteria.
#include "reports/cases/case_report.h"

#include "data/schema/auto2.h"
#include "data/schema/defends.h"
#include "data/standard_values.h"
#include "platform/forms/kit.h"
#include "platform/forms/progress.h"
#include "reports/reports.h"
#include "shell/dialogs.h"
#include "shell/printing/printing.h"
#include "shell/session.h"

namespace ksw::reports {

using namespace forms;

namespace {

// The leave handler keeps a reference to the caller's range, so that range must outlive the items.
// The copy runs one way and takes blanks too: with To at 9 May, leaving From at 3 May sets To to 3
// May, and leaving From empty empties To. A range without a start therefore needs its To filled in
// after From has been left.
template <class Value>
Items from_and_to(const QString& caption, Range<Value>& range, Box from, Box to) {
    return {caption, from.called(caption + " From").on_leave([&range] { range.to = range.from; }),
            to.called(caption + " To")};
}

Item text_criteria(CaseCriteria& criteria) {
    const auto row = [](const QString& caption, const char* how, Box box, const char* hint) {
        return Items{caption, label(how).color(colors::accent), box.called(caption),
                     label(hint).color(colors::muted)};
    };
    // The field gives the box its width here and nothing more. Which column is searched is settled
    // in `conditions_of`, so both places must name the same one.
    const auto containing = [&row](const QString& caption, QString& typed, const Text& field) {
        return row(caption, "Field Contains Within It", text(typed, field.width).upper().width(22),
                   "(Criteria you type)");
    };
    const auto equal = [&row](const QString& caption, Box box) {
        return row(caption, "Equal To", box.width(22), "(Requires Exact Match)");
    };
    // The blank first choice of the status list is what lets a user leave the status out, since
    // `conditions_of` skips a blank one.
    return Matrix{containing("Case Manager", criteria.case_manager, auto2::user3_5),
                  containing("Negotiator", criteria.negotiator, auto2::user3_8),
                  containing("Attorney", criteria.attorney, auto2::attorney),
                  containing("Defendant's Adjuster", criteria.adjuster, defends::insadjust1),
                  equal("Storage Box", text(criteria.storage_box, auto2::storagebox.width).upper()),
                  equal("Status Of Case", drop_down(criteria.status, QStringList{""} + case_statuses()))};
}

// The empty first cell of the heading row stands over the captions, so that "From" and "To" line
// up with the three cells that `range_row` gives.
Item range_criteria(CaseCriteria& criteria) {
    return Matrix{{Item(), "From", "To"},
                  range_row("Statute Date Range", criteria.statute),
                  range_row("Interview Date Range", criteria.interview),
                  range_row("Accident Date Range", criteria.accident),
                  range_row("Case Mgr Assigned Range", criteria.manager_assigned),
                  range_row("Negotiator Assigned Range", criteria.negotiator_assigned),
                  range_row("Settled Date Range", criteria.settled),
                  range_row("Last Name Range", criteria.last_name)};
}

// The criteria and the destination are declared before the screen because its boxes and `print`
// refer to them while it runs. `order` goes through unchanged to `select_cases`.
void v_criteria(App& app, std::string_view order) {
    const InModule module(app, {});
    CaseCriteria criteria;
    QString destination = "S";
    // Conditions are built afresh at each press, and the legend comes from the same list that
    // selects the cases, so the two agree. With nothing filled in, the legend is empty and no
    // client is ruled out.
    const auto print = [&] {
        const CaseConditions conditions = conditions_of(criteria);
        app.state.date_range_legend = legend_of(conditions);
        run_case_report(app, "statute", order, conditions, destination);
        flush_printer_if_marked(app);
    };
    Screen screen(app.ui,
                  {.name = "v_criteria", .title = "REPORT CRITERIA SELECTION", .frame = Frame::no_close_box});
    screen.run(Column{heading("Fill In Items Appropriate For Your Search"),
                      note("Items Not Filled In Will Be Ignored During Report"),
                      panel(range_criteria(criteria)), panel(text_criteria(criteria)),
                      Line{destination_line(destination), spacer(), button("&Print", print),
                           button("E&xit", screen.closer()).cancels()}});
}

} // namespace

Items range_row(const QString& caption, Range<QDate>& range) {
    return from_and_to(caption, range, date(range.from), date(range.to));
}

Items range_row(const QString& caption, Range<QString>& range) {
    return from_and_to(caption, range, text(range.from, width::last_name).upper(),
                       text(range.to, width::last_name).upper());
}

// The letter is compared with a capital "P" in `run_case_report`, hence the upper case.
Item destination_line(QString& destination) {
    return Line{"Send Report To Screen or Printer (S/P)", text(destination, 1).upper()};
}

void run_case_report(App& app, const QString& layout, std::string_view order,
                     const CaseConditions& conditions, const QString& destination) {
    auto cases = showing_progress(app.ui, "Selecting the cases...", [&](const KeepGoing& keep_going) {
        return select_cases(app.tables, order, conditions, keep_going);
    });
    // No value means that there is no selection to report on, so nothing is shown or printed. An
    // empty selection is a value, and still goes on to a report without rows.
    if (!cases)
        return;
    // The numbers are records of `auto_`, the table that `select_cases` walks, so the rows must be
    // built on that same table.
    const Report report{layout, Rows::numbered(app.tables.auto_, std::move(*cases))};
    if (destination == "P")
        print_report(app, report);
    else
        preview_report(app, report);
}

} // namespace ksw::reports

// The answer changes the order alone: `v_criteria` runs the "statute" layout either way.
void ksw::case_report(App& app) {
    const bool by_name =
        v_yes_no_2(app, "Do You Want Reports To Print In\nAlphabetical Order vs Statute Order ?");
    reports::v_criteria(app, by_name ? "comboname" : "statute");
}
