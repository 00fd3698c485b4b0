// Reports as the screens ask for them: one call prints, previews or exports a layout over the office's
// tables.
//
// Each call shows progress, lets the user cancel, and tells the user of any failure itself. It returns true
// only when the output was made, so a caller says "sent to the printer" only then.
#pragma once

#include "platform/forms/messages.h"
#include "platform/reportwriter/compose/rows.h"
#include "platform/reportwriter/expressions/value.h"
#include "platform/reportwriter/output/permissions.h"

#include <QSize>
#include <QStringList>

#include <map>

namespace ksw {

struct App;
using reportwriter::Rows;

/// Every shared table and the public variables of the run are there already; the last three members add to
/// them, or stand in for one of the same name.
struct Report {
    /// "statute" or "Let_12"; ".frx" may be left off. A file in the data folder wins over the shipped one.
    QString layout;
    /// By default the layout runs once, over the current rows. Only the shared `auto` takes `auto2` along.
    Rows rows{};
    std::map<QString, reportwriter::Value> variables{};
    /// Further aliases: a cursor of the screen's own, or a `Record`.
    std::map<QString, const Row*> tables{};
    /// What `@each NAME` runs over. A shared table with a `client_id` gives the current client's rows.
    std::map<QString, Rows> lists{};
};

struct PrintOptions {
    bool dialog = false; ///< Lets the user choose the printer.
    bool flush = false;  ///< Calls `flush_printer_if_marked` afterwards.
};

struct PreviewOptions {
    QString title = "Preview";
    QSize size{}; ///< Of the window; by default most of the screen.
};

struct ExportOptions {
    /// The file lies in the data folder, under this prefix, the date, the time and the user's initials.
    QString prefix = "temp_formletter_";
    reportwriter::Permissions permissions{}; ///< Of a PDF: printing and copying.
    /// Shown, with the reason under it, when the file cannot be made.
    QString failure = "There appears to be a problem creating this report! Process Aborted!";
    forms::Icon failure_icon = forms::Icon::information;
    QString path{}; ///< In place of the file in the data folder.
};

/// Hands a file to its associated program; without one, says so and where the file is.
void open_on_desktop(App& app, const QString& path);

bool layout_exists(App& app, const QString& layout);

bool print_report(App& app, const Report& report, const PrintOptions& options = {});
/// Plain lines in a fixed-width font.
bool print_lines(App& app, const QStringList& lines, const PrintOptions& options = {});
/// Releases the printer when the office has placed `flush_printer.txt` in the data folder.
void flush_printer_if_marked(App& app);

/// Modal.
bool preview_report(App& app, const Report& report, const PreviewOptions& options = {});
/// Writes a protected PDF and opens it; without a viewer, says where the file is.
bool view_pdf(App& app, const Report& report, const ExportOptions& options = {});
/// Writes a word-processor file and opens it.
bool view_word_file(App& app, const Report& report, const ExportOptions& options = {});
/// One page of a client report as a PDF. A layout that does not exist is passed over in silence.
bool view_portfolio(App& app, const Report& report);

/// Opens the layout in the designer, modally, under the designer's own menu. The report's tables and
/// variables are those that the designer offers. A missing layout starts empty. Afterwards the case-status
/// menu has no check mark.
void design_layout(App& app, const Report& report);
/// Stores a layout of every field of the cursor's table but the passwords, under that name.
bool create_quick_report(App& app, const tables::Cursor& table, const QString& layout);

struct NamedPicture {
    QString file;
    QString name{}; ///< When given, it stands over the picture and each picture has a page of its own.
};
/// Writes the pictures, one under the other, into a word-processor file and opens it.
bool view_pictures_in_word(App& app, const std::vector<NamedPicture>& pictures);

} // namespace ksw
