// The screen of the special request reports. The main screen stays usable beside it.
#include "data/schema/shapes.h"
#include "platform/forms/kit.h"
#include "platform/forms/progress.h"
#include "reports/reports.h"
#include "reports/search/special_requests.h"
#include "shell/printing/printing.h"

namespace ksw::reports {

using namespace forms;

namespace {

constexpr auto screen_name = "v_special_reports_form";

void preview_special_report(App& app, SpecialRequest request, const QString& typed) {
    auto lines = showing_progress(app.ui, "Searching...", [&](const KeepGoing& keep_going) {
        return special_request_lines(app.tables, request, typed, keep_going);
    });
    // A stopped search leaves before the work tables are written. A blank text gives an empty list
    // instead, so its report is still previewed, without lines.
    if (!lines)
        return;
    tables::Database workstation(app.workstation.install_folder().filesystemAbsolutePath());
    // The tables are written anew for each request, and must be before the next line opens one of
    // them.
    write_special_report_tables(workstation, std::move(*lines));
    tables::Cursor rows = workstation.open(special_report_1::table);
    // The report reads special_report_1, with one line for each name; the criteria show the text
    // as typed, though the search itself trims it.
    preview_report(app,
                   {.layout = request == SpecialRequest::doctor ? "special_report_1" : "special_report_2",
                    .rows = Rows::all(rows),
                    .variables = {{"specrptcriteria", typed}}});
}

struct SpecialReportsForm {
    explicit SpecialReportsForm(App& owner) : app(owner) {}

    // The box and the GO button share the caller's string by reference, so GO searches for what
    // the box holds at that moment. The string must outlive the item, which is why content()
    // passes members of the form.
    Item search_line(const QString& caption, QString& typed, SpecialRequest request) {
        return panel(Column{
            label(caption),
            Line{text(typed, width::name)
                     .width(50)
                     .named(request == SpecialRequest::doctor ? "doctor" : "comment")
                     .called(caption),
                 button("GO", [this, &typed, request] { preview_special_report(app, request, typed); })}});
    }

    Item content() {
        return Column{
            heading("Special Request Reports Made By Specific Law Offices"),
            search_line(
                "1.  Find all clients going to a Specific Doctor.  Enter Doctor Name (Partial Name Ok)",
                doctor, SpecialRequest::doctor),
            search_line(
                "2.  Find all clients that contain following text in Brief Comments.  (Partial Text Ok)",
                comment, SpecialRequest::brief_comment),
            Buttons{button("E&xit", screen.closer()).on_escape()}};
    }

    App& app;
    QString doctor, comment;
    Screen screen{app.ui, {.name = screen_name, .title = "Special Request Reports"}};
};

} // namespace
} // namespace ksw::reports

void ksw::v_special_reports_form(App& app) {
    // A window already open under this name is brought forward instead of opening a second one.
    for (QWidget* window : app.ui.windows_in_reach()) {
        if (window->objectName() == reports::screen_name)
            return window->activateWindow();
    }
    // This function returns while the window is still open. The shared pointer handed to open
    // keeps the form alive, and with it the strings and the screen that its controls refer to.
    const auto form = std::make_shared<reports::SpecialReportsForm>(app);
    form->screen.open(form->content(), form);
}
