// The portfolio, the one-page summary and the checklist of the current client, on paper or as PDF files.
#include "clientpages/index_page.h"
#include "data/client_links.h"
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

// Prints or shows three reports of the current client, after asking whether they should go to
// paper. The portfolio takes its layouts in the order of this array, either straight to the
// printer or one at a time with a question between them. The summary and the checklist get their
// rows from `stored_rows_of_client` and share `print_or_view`.
constexpr std::array portfolio_layouts{"v_port_tab1",  "v_port_tab4",  "v_port_tab7",
                                       "v_port_tab10", "v_port_tab14", "v_port_tabdefend"};

bool wants_paper(App& app) {
    return fox_yesno(app, "Do you wish to send this report to the printer?");
}

void print_or_view(App& app, const Report& report) {
    // Whichever way is taken, its result decides: a report that was not printed or shown is
    // followed by no flush.
    if (wants_paper(app) ? print_report(app, report) : view_portfolio(app, report))
        flush_printer_if_marked(app);
}

void print_portfolio(App& app) {
    for (const char* layout : portfolio_layouts) {
        // The first layout that fails ends the run, but the flush below still follows for the
        // pages already sent.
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
    // `page` counts from 1. After the sixth layout the size check returns before the question, so
    // `at` is not called with 6. A layout that cannot be shown ends the loop as well.
    for (std::size_t page = 1; view_portfolio(app, {portfolio_layouts.at(page - 1)}); ++page) {
        if (page == portfolio_layouts.size())
            return;
        // The pause lets the viewer open before the question does.
        notice_and_wait(app.ui, date_text(app.clock.today()), page == 1 ? 2s : 3s);
        if (!ask(app.ui, "Do you wish to go on to next page of report.", "Report Status"))
            return;
    }
}

/// On the first of the current client's rows, and showing no others.
tables::Cursor stored_rows_of_client(App& app, std::string_view table, std::string_view order) {
    tables::Cursor rows = app.tables.open(table, order);
    // The range is set before the cursor is placed, so `first` lands on a row of this client. If
    // there is none, or the key is blank, `has_row` is false afterwards.
    rows.set_range(rows_of_client(app.tables.auto_));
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
    // Unlike the checklist, the summary does not stop when the client has no passenger rows.
    print_or_view(app,
                  with_passengers("v_case_summary", stored_rows_of_client(app, pass::table, "client_id")));
}

void items_received_report(App& app) {
    tables::Cursor checklist = stored_rows_of_client(app, items_rec::table, "cli_id");
    // Checked before the question about paper, so an empty checklist ends with the message alone.
    if (!checklist.has_row())
        return tell_status(
            app,
            "There have been no entries made (yet) for this client in the [Items Received] data "
            "entry area.\n\nReport Cancelled!",
            Icon::none);
    // The report gets the one row that the cursor stands on, the first of the client's checklist
    // rows.
    print_or_view(app, {"items_received", Rows::current(checklist)});
}

} // namespace ksw
