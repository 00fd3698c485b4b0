// The portfolio, the one-page summary and the checklist of the current client, on paper or as PDF files.
#include "data/schema/auto.h"
#include "data/schema/items_rec.h"
#include "data/schema/pass.h"
#include "mainscreen/commands/commands.h"
#include "platform/fields/display.h"
#include "shell/dialogs.h"
#include "shell/printing/printing.h"

namespace ksw {

using namespace forms;
using namespace std::chrono_literals;

namespace {

constexpr std::array portfolio_layouts{"v_port_tab1",  "v_port_tab4",  "v_port_tab7",
                                       "v_port_tab10", "v_port_tab14", "v_port_tabdefend"};
constexpr int passengers_in_summary = 5;

bool wants_paper(App& app) {
    return fox_yesno(app, "Do you wish to send this report to the printer?");
}

void print_or_view(App& app, const Report& report) {
    if (wants_paper(app) ? print_report(app, report) : view_portfolio(app, report))
        flush_printer_if_marked(app);
}

void print_portfolio(App& app) {
    for (const char* layout : portfolio_layouts) {
        if (!print_report(app, {layout}))
            break;
    }
    flush_printer_if_marked(app);
}

void show_portfolio(App& app) {
    tell_status(app,
                "When sending this report to the screen please be aware that it contains up to six pages.\n\n"
                "Therefore each page will appear as it's own separate report.\n\n"
                "This report is more suitably used when printed on paper.",
                Icon::none);
    for (std::size_t page = 1; view_portfolio(app, {portfolio_layouts.at(page - 1)}); ++page) {
        if (page == portfolio_layouts.size())
            return;
        // The pause lets the viewer open before the question does.
        notice_and_wait(app.ui, date_text(app.clock.today()), page == 1 ? 2s : 3s);
        if (!ask(app.ui, "Do you wish to go on to next page of report.", "Report Status"))
            return;
    }
}

QString passenger_text(const Row& person) {
    const auto text = [&person](const Text& field) { return person[field].trimmed(); };
    if (text(pass::passlname).isEmpty())
        return {};
    return text(pass::passlname) + ", " + text(pass::passfname) +
           "   DOB: " + date_text(person[pass::passdob]) + "   SOC SEC #: " + text(pass::passsocsec) +
           "   Dr Lic : " + text(pass::passdrlic) + "\r\n" + text(pass::passaddr) + "   " +
           text(pass::passcity) + ", " + text(pass::passstate) + ' ' + text(pass::passzip) +
           "     Phone : " + text(pass::passphone);
}

/// On the first of the current client's rows, and showing no others.
tables::Cursor rows_of_client(App& app, std::string_view table, std::string_view order) {
    tables::Cursor rows = app.tables.open(table, order);
    const std::string key = whole_key(auto_::client_id, app.tables[auto_::client_id]);
    rows.set_range({key, key});
    // A blank key belongs to the detached rows.
    if (is_blank(app.tables.auto_, auto_::client_id))
        rows.go_past_last();
    else
        rows.first();
    return rows;
}

} // namespace

void client_portfolio(App& app) {
    if (wants_paper(app))
        print_portfolio(app);
    else
        show_portfolio(app);
}

void case_summary(App& app) {
    Report report{"v_case_summary"};
    tables::Cursor people = rows_of_client(app, pass::table, "client_id");
    for (int number = 1; number <= passengers_in_summary; ++number) {
        report.variables.emplace(QString("passenger%1").arg(number), passenger_text(people));
        if (people.has_row())
            people.next();
    }
    print_or_view(app, report);
}

void items_received_report(App& app) {
    tables::Cursor checklist = rows_of_client(app, items_rec::table, "cli_id");
    if (!checklist.has_row())
        return tell_status(
            app,
            "There have been no entries made (yet) for this client in the [Items Received] data "
            "entry area.\n\nReport Cancelled!",
            Icon::none);
    print_or_view(app, {"items_received", Rows::current(checklist)});
}

} // namespace ksw
