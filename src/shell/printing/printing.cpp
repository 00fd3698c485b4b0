// Sending reports to the printer, the screen and files, with their progress and their failures.
#include "shell/printing/printing.h"

#include "data/file_names.h"
#include "data/marker_files.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/progress.h"
#include "platform/reportwriter/designer/designer.h"
#include "platform/reportwriter/layout/generated.h"
#include "platform/reportwriter/output/pdf.h"
#include "platform/reportwriter/output/rtf.h"
#include "platform/reportwriter/preview/preview.h"
#include "platform/reportwriter/printer.h"
#include "shell/app.h"
#include "shell/dialogs.h"
#include "shell/printing/office_context.h"
#include "shell/session.h"

namespace ksw {
namespace {

using namespace reportwriter;
using forms::Icon;

using Job = std::function<void(const Progress&)>;

LayoutStore layouts(const App& app) {
    return LayoutStore(app.folder.path());
}

/// Whether the job came to its end. If it failed, the user has been told.
bool run_job(App& app, const QString& doing, const Job& job, const ExportOptions& options = {}) {
    try {
        forms::showing_progress(app.ui, doing, job);
        return true;
    } catch (const Cancelled&) {
        return false;
    } catch (const std::runtime_error& error) {
        tell(app.ui, options.failure + "\n\n" + error.what(), options.failure_icon, "Status");
        return false;
    }
}

std::optional<Pages> pages_of(App& app, const std::function<Document(const Progress&)>& document) {
    std::optional<Pages> pages;
    run_job(app, "Preparing the report...",
            [&](const Progress& progress) { pages = paginate(document(progress), progress); });
    return pages;
}

std::optional<Pages> pages_of(App& app, const Report& report) {
    return pages_of(app, [&](const Progress& progress) { return compose_report(app, report, progress); });
}

bool print_pages(App& app, const std::optional<Pages>& pages, const PrintOptions& options) {
    PrintResult result{PrintStatus::cancelled};
    const PrinterDialog dialog = options.dialog ? PrinterDialog::show : PrinterDialog::skip;
    if (pages)
        run_job(app, "Printing...", [&](const Progress& progress) {
            result = app.printer.print(*pages, dialog, app.ui, progress);
        });
    if (result.status == PrintStatus::failed)
        tell(app.ui, "Nothing was printed.\n\n" + result.reason, Icon::stop, "Status");
    if (result && options.flush)
        flush_printer_if_marked(app);
    return static_cast<bool>(result);
}

/// `write` is given the path of the file, which is opened afterwards.
bool view_file(App& app, const QString& extension, const ExportOptions& options,
               const std::function<void(const QString&, const Progress&)>& write) {
    const QString name =
        options.prefix + app.clock.now().toString("MMddyyyyHHmmss") + app.state.comp_user.trimmed();
    const QString path =
        options.path.isEmpty() ? app.folder.filePath(safe_file_name(name + extension)) : options.path;
    if (!run_job(
            app, "Preparing the file...", [&](const Progress& progress) { write(path, progress); }, options))
        return false;
    open_on_desktop(app, path);
    return true;
}

} // namespace

void open_on_desktop(App& app, const QString& path) {
    if (!app.desktop.open(path))
        tell_status(app, "No program on this computer opens this kind of file. It has been saved as\n\n" +
                             QDir::toNativeSeparators(path));
}

bool layout_exists(App& app, const QString& layout) {
    return layouts(app).contains(layout);
}

bool print_report(App& app, const Report& report, const PrintOptions& options) {
    return print_pages(app, pages_of(app, report), options);
}

bool print_lines(App& app, const QStringList& lines, const PrintOptions& options) {
    const auto document = [&lines](const Progress& progress) {
        return compose(plain_lines(lines), {}, progress);
    };
    return print_pages(app, pages_of(app, document), options);
}

void flush_printer_if_marked(App& app) {
    if (has_marker(app.folder, marker::flush_printer))
        app.printer.flush();
}

bool preview_report(App& app, const Report& report, const PreviewOptions& options) {
    const std::optional<Pages> pages = pages_of(app, report);
    if (pages)
        show_preview(app.ui, *pages, options.title, options.size);
    return pages.has_value();
}

bool view_pdf(App& app, const Report& report, const ExportOptions& options) {
    return view_file(app, ".pdf", options, [&](const QString& path, const Progress& progress) {
        write_pdf(paginate(compose_report(app, report, progress), progress), path,
                  Protection{app.office.pdf_owner_password(), options.permissions}, progress);
    });
}

bool view_word_file(App& app, const Report& report, const ExportOptions& options) {
    return view_file(app, ".DOC", options, [&](const QString& path, const Progress& progress) {
        write_rtf(compose_report(app, report, progress), path, progress);
    });
}

bool view_portfolio(App& app, const Report& report) {
    return !layout_exists(app, report.layout) || view_pdf(app, report);
}

void design_layout(App& app, const Report& report) {
    // Writing is not idling: the screen below must not time out and take an unsaved letter with it.
    show_designer(app.ui, layouts(app), report.layout, office_context(app, report),
                  {"Modify", {862, 460}, [&app] { reset_idle_counter(app); }});
    // The main menu comes back as it is built anew, without the check mark of a case status.
    app.state.marked_case_group.reset();
}

bool create_quick_report(App& app, const tables::Cursor& table, const QString& layout) {
    const QString alias = QString::fromStdString(table.table_name()).section('/', -1);
    const auto save = [&](const Progress&) {
        layouts(app).save(
            quick_report(layout, alias, table.structure(), office_context(app, {}).hidden_fields));
    };
    return run_job(app, "Creating the report...", save);
}

bool view_pictures_in_word(App& app, const std::vector<NamedPicture>& pictures) {
    std::vector<CaptionedPicture> captioned;
    for (const NamedPicture& picture : pictures)
        captioned.push_back({picture.file, picture.name});
    const QString file = app.workstation.view_folder().filePath("kestrowe-temp.doc");
    return view_file(app, ".DOC", {.path = file}, [&](const QString& path, const Progress& progress) {
        write_rtf(compose(picture_column(captioned), {.picture_folder = app.folder.path()}, progress), path,
                  progress);
    });
}

} // namespace ksw
