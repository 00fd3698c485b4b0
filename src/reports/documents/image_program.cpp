// Starting the image program, and choosing a scanner where there is none.
#include "reports/documents/image_program.h"

#include "data/file_names.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/scanner.h"
#include "platform/forms/kit.h"
#include "platform/forms/progress.h"
#include "reports/reports.h"
#include "shell/dialogs.h"

namespace ksw::reports {

using namespace forms;

namespace {

// Finds and starts the image program in the data folder, and keeps the choice of scanner for a
// computer without it. The program is looked up on disk at every call, so it can come or go while
// the application runs, and a caller must still heed what start_image_program returns. The scanner
// is one device name in a file of the install folder, which pick_scanner writes and chosen_scanner
// reads. image_editor joins the two, turning to the scanner list when the program does not start.
std::optional<QString> image_program(const App& app) {
    const auto folder = find_in_folder(app.folder, "IrfanView");
    const auto program = folder ? find_in_folder(*folder, "i_view32.exe") : std::nullopt;
    if (!program)
        return std::nullopt;
    try {
        const auto entry = look_confined(in_data_folder(app.folder, *program));
        return entry && entry->executable ? program : std::nullopt;
    } catch (const tables::Error&) {
        return std::nullopt; // A link that leads out of the data folder: its program is not started.
    }
}

QString scanner_file(const App& app) {
    return app.workstation.install_folder().filePath("scanner.txt");
}

void pick_scanner(App& app, const std::vector<desktop::Scanner>& scanners) {
    const QString chosen = chosen_scanner(app);
    std::vector<QStringList> lines;
    int line = 1;
    for (const desktop::Scanner& scanner : scanners) {
        lines.push_back({scanner.description, scanner.device});
        // The size just after the push is the new row's number counted from 1, so the list opens
        // on the scanner in use. If that one is no longer found, the first row is current.
        if (scanner.device == chosen)
            line = static_cast<int>(lines.size());
    }
    Screen screen(app.ui, {.name = "select_scanner", .title = "Select Scanner"});
    const auto select = [&] {
        write_file(scanner_file(app), scanners.at(static_cast<std::size_t>(line - 1)).device.toUtf8());
        screen.close();
    };
    screen.run(Column{
        "The scanner for this computer:",
        List(line, {{"Scanner", 40}, {"Device", 24}}, [&] { return lines; }).on_choose(select).stretch(),
        Buttons{button("&Select", select), button("Cancel", screen.closer()).on_escape()}});
}

void choose_scanner(App& app) {
    // Keeps the last answer of keep_going, which the callback below stores and returns in one
    // step. It tells a search that the user broke off from one that found nothing; only the latter
    // brings up the message.
    bool waited = true;
    const auto scanners =
        showing_progress(app.ui, "Looking for scanners...", [&](const tables::KeepGoing& keep_going) {
            return desktop::find_scanners([&] { return waited = keep_going(0, 0); });
        });
    if (!scanners.empty())
        pick_scanner(app, scanners);
    else if (waited)
        tell_status(app, desktop::no_scanner_found);
}

} // namespace

bool has_image_program(const App& app) {
    return image_program(app).has_value();
}

bool start_image_program(App& app, const QStringList& arguments) {
    const auto program = image_program(app);
    // Without a program nothing is started and the answer is false, as it is after a failed start,
    // so callers need one fallback for both.
    return program && app.desktop.start(*program, arguments, QFileInfo(*program).path());
}

QString chosen_scanner(const App& app) {
    const QString file = scanner_file(app);
    // Trimmed, so that a line end in the file does not become part of the device name.
    return QFileInfo::exists(file)
               ? QString::fromUtf8(read_bounded(file, read_limits::small_file())).trimmed()
               : QString();
}

} // namespace ksw::reports

void ksw::image_editor(App& app) {
    tell_status(app, "The following program is an external utility program that should be used only by those "
                     "with the proper expertise. This utility is not a PI related program.\n\n"
                     "It is provided here solely to allow selection of your TWAIN scanner device. Other "
                     "features should be used with great caution and only by supervision.");
    if (!reports::start_image_program(app, {}))
        reports::choose_scanner(app);
}
