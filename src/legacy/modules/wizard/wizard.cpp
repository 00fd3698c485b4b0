// The Print dialog and the quick report.
#include "legacy/modules/wizard/wizard.h"

#include "platform/forms/kit.h"
#include "shell/printing/printing.h"

namespace ksw {

using namespace forms;

namespace {

// Prints or previews the rows of a cursor in the layout that has its table's name. `printrec`
// first asks for the rows and the output, then makes sure of the layout, and last runs the report;
// a cancelled dialog or a layout that cannot be created ends it before that. The error handler is
// separate and serves the screens that report table errors.
struct PrintChoice {
    bool all_records;
    bool preview;
};

std::optional<PrintChoice> pdialog(App& app) {
    // The radios count from 1, so the dialog opens on the current record and the printer. A 2
    // means all records or the preview.
    int p_recs = 1;
    int p_output = 1;
    // Filled by Print alone, so closing the dialog in another way returns nothing.
    std::optional<PrintChoice> choice;
    Screen screen(app.ui, {.name = "pdialog", .title = "Print"});
    const auto print = [&] {
        choice = {.all_records = p_recs == 2, .preview = p_output == 2};
        screen.close();
    };
    screen.run(sized(Column{Columns{group("Print:", Radio(p_recs, {"&Current Record", "&All Records"})),
                                    group("Output:", Radio(p_output, {"&Printer", "Pre&view"}))},
                            Buttons{button("P&rint", print).on_enter(),
                                    button("Ca&ncel", screen.closer()).cancels().on_escape()}},
                     300));
    return choice;
}

bool make_sure_of_layout(App& app, const tables::Cursor& table, const QString& layout) {
    // A layout that exists is used as it stands; the quick report is built just for a missing one.
    if (layout_exists(app, layout))
        return true;
    notice(app.ui, "Creating report with Report Wizard.", std::chrono::seconds(1));
    if (create_quick_report(app, table, layout))
        return true;
    notice_and_wait(app.ui, "Could not create report.");
    return false;
}

} // namespace

std::function<void(const QString&)> wizerrorhandler(App& app) {
    // Holds a reference, so `app` must outlive the handler.
    return [&app](const QString& error) { notice_and_wait(app.ui, error); };
}

void printrec(App& app, const tables::Cursor& shown) {
    const QString layout = QString::fromStdString(shown.table_name());
    const auto choice = pdialog(app);
    if (!choice || !make_sure_of_layout(app, shown, layout))
        return;
    // The report gets a cursor of its own, because going through all records would move the one on
    // the screen.
    tables::Cursor rows = shown.clone();
    const Report report{layout, choice->all_records ? Rows::all(rows) : Rows::current(rows)};
    choice->preview ? preview_report(app, report) : print_report(app, report);
}

} // namespace ksw
