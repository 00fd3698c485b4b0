// kestrowe: the case-management program.
#include "app/program.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/theme.h"
#include "platform/reportwriter/printer.h"
#include "platform/tables/file_system.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>
#include <optional>

namespace {

using namespace ksw;

// Reads the command line under a short-lived QCoreApplication, then builds the QApplication, the
// services of the desk and the Program, and runs the event loop. The wiring is made first, because
// the name after --run is checked against it before any window exists. A command line that leaves
// nothing more to do comes back with an exit code, which main returns at once. The Program is
// declared after the objects its desk refers to, so it is destroyed before them.
constexpr int usage_error = 2;

struct CommandLine {
    QString run_name;
    bool check_start = false;
    std::optional<int> exit_code; ///< Set when there is nothing more to do.
};

QString known_names(const Wiring& wiring) {
    QString list = "The names that --run takes:\n";
    for (const auto& entry : wiring.by_name)
        list += "  " + entry.first + '\n';
    return list;
}

/// Needs no display, so that help and version can be had from any terminal.
CommandLine read_command_line(int argc, char** argv, const Wiring& wiring) {
    // Gone when this function returns, which lets main construct its QApplication: Qt allows one
    // application object at a time.
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Case management for a personal-injury law office.\n\n"
        "It opens the data folder that was saved as the default in the current folder, or else the current "
        "folder itself, or asks for one. kestrowe-setup makes a new one.");
    parser.addOptions(
        {{{"h", "help"}, "Shows this help."},
         {{"v", "version"}, "Shows the version."},
         {"run", "After the login and the master password, opens the screen or tool of that name.", "NAME"},
         {"check-start",
          "Opens the first window, says so on standard output, and leaves: shows that this computer runs "
          "Kestrowe."}});
    const auto refuse = [](const QString& complaint) {
        std::cerr << "kestrowe: " << complaint.toStdString();
        return CommandLine{.exit_code = usage_error};
    };
    const auto answer = [](const QString& text) {
        std::cout << text.toStdString();
        return CommandLine{.exit_code = 0};
    };

    // parse() reports a bad option through its return value, where process() would end the program
    // itself.
    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText() + " Try --help.\n");
    if (!parser.positionalArguments().isEmpty())
        return refuse("Unexpected argument '" + parser.positionalArguments().constFirst() +
                      "'. Try --help.\n");
    if (parser.isSet("help"))
        return answer(parser.helpText());
    if (parser.isSet("version"))
        return answer("kestrowe " KESTROWE_VERSION "\n");
    // Checked here so that v_startup can later look the name up with at(), which throws on a
    // missing key.
    if (parser.isSet("run") && !wiring.by_name.contains(parser.value("run")))
        return refuse("Nothing is called '" + parser.value("run") + "'. " + known_names(wiring));
    return {.run_name = parser.value("run"), .check_start = parser.isSet("check-start")};
}

/// Once the splash screen, the first window, has been drawn, says so and ends the run before anything of a
/// data folder is opened.
class StartCheck : public QObject {
public:
    explicit StartCheck(forms::Ui& ui) : ui_(ui) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // The exchange stands last, so seen_ turns true at the first paint of v_openscrn and not
        // at the paint of some other object.
        if (event->type() == QEvent::Paint && object->objectName() == "v_openscrn" &&
            !std::exchange(seen_, true)) {
            std::cout << "kestrowe: the first window is open" << std::endl;
            // Queued, so that the run ends from the event loop and not in the middle of the paint
            // event being filtered.
            QMetaObject::invokeMethod(
                this, [this] { ui_.run([this] { ui_.end_run(); }); }, Qt::QueuedConnection);
        }
        // False passes the event on to its object; true would keep the splash screen from being
        // painted.
        return false;
    }

private:
    forms::Ui& ui_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    const Wiring wiring = wire_everything();
    const CommandLine command_line = read_command_line(argc, argv, wiring);
    if (command_line.exit_code)
        return *command_line.exit_code;

    const QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrowe");
    // Closing the last window must not stop the event loop: the end of the run does that, through
    // the callback given to the Program.
    QApplication::setQuitOnLastWindowClosed(false);
    forms::apply_theme();

    SystemClock clock;
    forms::Ui ui(clock);
    std::optional<StartCheck> start_check;
    if (command_line.check_start)
        start_check.emplace(ui);
    reportwriter::SystemPrinter printer;
    desktop::SystemDesktop desktop;
    Program program({ui, clock, printer, desktop, tables::system_files(), wiring.screens,
                     WorkstationSettings::of_this_user(), QDir::current()},
                    wiring, [] { QApplication::exit(); });
    program.v_startup(command_line.run_name);
    // A run that ended inside v_startup called exit() before there was a loop to leave, which has
    // no effect on a later exec(); hence the test.
    return ui.ended() ? 0 : QApplication::exec();
}
