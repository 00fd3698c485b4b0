// The criteria screens of the task reports and of the statute report.
#include "calendar/calendar.h"
#include "calendar/tasks/task_views.h"
#include "data/schema/auto.h"
#include "data/schema/notes.h"
#include "platform/forms/date_spinner.h"
#include "platform/forms/kit.h"
#include "shell/app.h"
#include "shell/printing/printing.h"

namespace ksw {
namespace {

using namespace forms;

// The boxes edit the caller's own range through the reference, so that range has to outlive the
// screen they stand on.
Item range_boxes(const QString& title, DateRange& days) {
    return group(title, Line{date_with_spinner("From", days.from), gap(), date_with_spinner("To", days.to)});
}

/// `report` puts the report together from the criteria as they are at the click.
Item destinations(App& app, const std::function<Report()>& report, const QString& pdf_caption,
                  const Action& after_printing = {}) {
    // Taken by value, because the button runs this after destinations() has returned. When
    // printing reports false nothing follows, so the criteria stay open for another try. An empty
    // `after_printing`, the default, is skipped by the second half of the test.
    const auto print = [&app, report, after_printing] {
        if (print_report(app, report(), {.dialog = true, .flush = true}) && after_printing)
            after_printing();
    };
    return Column{
        button("Click Here To Send Report To The Screen", [&app, report] { preview_report(app, report()); }),
        button("Click Here To Send Report To The Printer", print),
        button(pdf_caption, [&app, report] { view_pdf(app, report()); })};
}

Item exit_button(Screen& screen) {
    return Buttons{button("Exit", screen.closer()).cancels().on_escape()};
}

// The choices shared by both task reports. The screen's boxes are bound to these members, so the
// object is declared before the Screen and outlives it. Both dates start at today, so an untouched
// range covers a single day.
struct TaskCriteria {
    explicit TaskCriteria(App& app)
        : days{app.clock.today(), app.clock.today()}, tasks(app.database.open(notes::table)) {}

    Item layouts() {
        return Radio(layout, {"Print Summary Report", "Print Report Including Client's Name",
                              "Print Detailed Report"});
    }

    // Sets the view anew at each call, so dates changed since the last click take effect. The
    // chosen layout number completes the report name: 2 gives "v_notes2". The row test reads
    // `initials` through `this`, so the criteria must stay alive while the report is read.
    Report report(const std::optional<QString>& client_id = {}) {
        tasks.set_view(tasks_due(days, client_id));
        return {QString("v_notes%1").arg(layout),
                Rows::all(tasks, [this](const Row& task) { return is_task_for(task, initials); })};
    }

    int layout = 1;
    DateRange days;
    QString initials;
    tables::Cursor tasks;
};

} // namespace

void v_thingstodocriteria(App& app, const std::optional<QString>& client_id) {
    TaskCriteria criteria(app);
    // The legend goes into the shared state on each click, before the rows are chosen, so that it
    // matches the dates of this report.
    const auto report = [&] {
        app.state.date_range_legend = criteria.days.legend();
        return criteria.report(client_id);
    };
    Screen screen(app.ui, {"v_thingstodocriteria", "Things To Do Report Criteria"});
    screen.run(Column{criteria.layouts(), range_boxes("Date Range ", criteria.days),
                      Line{"Restrict Report To This Person's Initials",
                           text(criteria.initials, notes::person.width).upper()},
                      separator(),
                      destinations(app, report, "Click Here To View Report as a PDF File ", screen.closer()),
                      exit_button(screen)});
}

void thingstodocriteria(App& app) {
    TaskCriteria criteria(app);
    // Here the legend is an empty variable of this one report, and app.state is left as it was.
    // The screen has no box for initials, so they stay empty.
    const auto report = [&] {
        Report chosen = criteria.report();
        chosen.variables["date_range_legend"] = QString();
        return chosen;
    };
    Screen screen(app.ui, {"thingstodocriteria", "Things To Do Report Criteria"});
    screen.run(Column{
        criteria.layouts(),
        group("Date Range ", Line{"From", date(criteria.days.from), gap(), "To", date(criteria.days.to)}),
        button("Send Report To The Screen", [&] { preview_report(app, report()); }),
        button("Send Report To The Printer", [&] { print_report(app, report()); }), exit_button(screen)});
}

void v_statutecriteria(App& app) {
    DateRange days{app.clock.today(), app.clock.today()};
    // Order and range are set on a clone, which leaves the shared cursor on this table as it was.
    tables::Cursor cases = app.tables.auto_.clone(); // With the status filter.
    cases.set_order("statute");
    const auto report = [&] {
        app.state.date_range_legend = days.legend();
        // The keys of the range refer to the "statute" order chosen above, so that order has to be
        // set first. The row filter below then tests the statute date itself against the range.
        cases.set_range(days.keys());
        return Report{"statute", Rows::all(cases, [&](const Row& client) {
                          return days.contains(client[auto_::statute]);
                      })};
    };
    Screen screen(app.ui, {"v_statutecriteria", "Statute Report"});
    screen.run(Column{range_boxes("Please Enter Statute Date Range ", days),
                      destinations(app, report, "Click Here To View Report as a PDF Report"),
                      exit_button(screen)});
}

} // namespace ksw
