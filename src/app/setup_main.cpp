// kestrowe-setup: makes a data folder, and changes the office's settings in it.
#include "data/file_names.h"
#include "data/installation.h"
#include "data/office_settings.h"
#include "data/repair.h"
#include "platform/tables/mounts.h"

#include <QCoreApplication>

#include <iomanip>
#include <iostream>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace {

using namespace ksw;

// Finds the command word in one table, checks the number of arguments against it, and calls the
// function listed there. Functions report failure by throwing, which main turns into a message on
// standard error and exit code 1; a command line that fits no entry prints the help there and
// gives 2. Every command but create first passes its folder through settings_in, which checks it.
// The commands reindex, repair and verify then open a Database on the folder, and claim success
// only after report_faults has found nothing.
constexpr int failed = 1;
constexpr int misused = 2;

/// Does nothing when the input is not a terminal.
void echo_typing(bool on) {
#ifdef Q_OS_WIN
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    // GetConsoleMode fails on a file or pipe, which is how redirected input is told from a
    // console.
    if (DWORD mode = 0; GetConsoleMode(input, &mode))
        SetConsoleMode(input, on ? mode | ENABLE_ECHO_INPUT : mode & ~ENABLE_ECHO_INPUT);
#else
    if (termios mode{}; tcgetattr(STDIN_FILENO, &mode) == 0) {
        // Only the ECHO bit changes. The other flags go back as they were read, so line editing
        // keeps working.
        mode.c_lflag = on ? mode.c_lflag | ECHO : mode.c_lflag & ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    }
#endif
}

/// Values are not arguments, which other users could see and the shell would remember.
QString read_value(const OfficeSettingInfo& info) {
    // The prompt goes to standard error, so that redirected standard output holds just the result.
    std::cerr << "New " << info.name << " (an empty line unsets it): ";
    std::string line;
    echo_typing(!info.secret);
    // An empty line is still an answer and gives an empty value. getline fails when the input ends
    // before a single character, for example on an empty file.
    const bool answered = static_cast<bool>(std::getline(std::cin, line));
    // Turned on again before the answer is judged, so that the throw below cannot leave the
    // terminal without echo.
    echo_typing(true);
    // With echo off, the user's Enter does not show, so the line is ended here.
    std::cerr << '\n';
    if (!answered)
        throw std::runtime_error("No value was given; nothing was changed.");
    // Input with CR LF line ends still carries its CR after getline, and it would become part of
    // the value.
    return QString::fromLocal8Bit(line).remove(u'\r');
}

// The commands that work on tables call this for its checks alone and drop the result.
OfficeSettings settings_in(const QString& folder) {
    tables::require_locks_between_computers(to_path(folder));
    // The presence of auto.dbf is what marks a data folder here; without it the command stops
    // before any setting is opened.
    if (!find_in_folder(folder, "auto.dbf"))
        throw_file_error(folder, "is not a data folder");
    return OfficeSettings(folder);
}

void create(const QStringList& arguments) {
    // Does not go through settings_in, since the folder is still to be made and has no auto.dbf to
    // find.
    const Installation login = create_installation(arguments[0], {.now = QDateTime::currentDateTime()});
    std::cout << "The data folder " << qPrintable(QDir(arguments[0]).absolutePath()) << " is ready.\n"
              << "Start kestrowe, choose that folder, and log in:\n\n"
              << "  User:                       " << qPrintable(login.user_name) << '\n'
              << "  Password:                   " << qPrintable(login.user_password) << '\n'
              << "  Master password:            " << qPrintable(login.master_password) << '\n'
              << "  Telephone delete password:  " << qPrintable(login.telephone_delete_password) << "\n\n"
              << "Note these now: they cannot be shown again. The user's password also opens that user's\n"
              << "other rights. Change the master password at once, in the Utilities menu.\n";
}

void set(const QStringList& arguments) {
    OfficeSettings office = settings_in(arguments[0]);
    for (const OfficeSettingInfo& info : office_setting_list()) {
        if (arguments[1] != info.name)
            continue;
        // Asked for only once the name has matched, so a misspelled name fails without a prompt.
        const QString value = read_value(info);
        office.set(info.setting, value);
        std::cout << info.name << (value.isEmpty() ? " is unset.\n" : " is changed.\n");
        return;
    }
    throw std::runtime_error("There is no setting named " + arguments[1].toStdString() +
                             "; --help lists them.");
}

void access_code(const QStringList& arguments) {
    const QString code = settings_in(arguments[0]).access_code(QDate::currentDate());
    if (code.isEmpty())
        throw std::runtime_error("There is no access code until technician_secret is set.");
    std::cout << qPrintable(code) << '\n';
}

/// Ends in failure, naming each fault with its cure, unless the folder is sound. What the cure that was just
/// tried has left needs the backup.
void report_faults(tables::Database& database, const QString& folder, const std::string& introduction,
                   std::initializer_list<tables::Cure> tried = {}) {
    QList<FolderFault> faults = verify_all_tables(database);
    // A cure that was tried and left its fault behind is replaced by the backup. After repair, a
    // fault that still asks for take_back_rows is shown as needing the backup, while one with a
    // cure outside the list keeps it. The commands reindex and verify pass no list, so their
    // faults keep the cures they came with.
    for (FolderFault& fault : faults)
        fault.cure = std::find(tried.begin(), tried.end(), fault.cure) != tried.end() ? tables::Cure::backup
                                                                                      : fault.cure;
    if (!faults.isEmpty())
        throw std::runtime_error(introduction + '\n' + describe_faults(faults, folder).toStdString());
}

void reindex(const QStringList& arguments) {
    settings_in(arguments[0]);
    tables::Database database(to_path(arguments[0]));
    const QStringList faults = rebuild_all_indexes(database);
    // Stops before the check below, whose introduction says that every index has been rebuilt.
    if (!faults.isEmpty())
        throw std::runtime_error("These tables were left as they were:\n  " +
                                 faults.join("\n  ").toStdString());
    report_faults(database, arguments[0],
                  "Every index has been rebuilt, but reindex does not mend these faults:");
    std::cout << "Every index has been rebuilt.\n";
}

void repair(const QStringList& arguments) {
    settings_in(arguments[0]);
    tables::Database database(to_path(arguments[0]));
    const Repaired repaired = repair_folder(database);
    // Printed before the check, which may throw: the user still learns what was done, and a later
    // message refers to these lines.
    for (const QString& line : repaired.taken_back + repaired.left)
        std::cout << qPrintable(line) << '\n';
    if (repaired.taken_back.isEmpty() && repaired.left.isEmpty())
        std::cout << "No table holds rows past its header's count.\n";
    report_faults(
        database, arguments[0],
        std::string(repaired.every_index_rebuilt ? "Every index has been rebuilt, but repair" : "Repair") +
            " does not mend these faults:",
        {tables::Cure::take_back_rows, tables::Cure::take_as_it_is, tables::Cure::set_aside});
    // Reached only when the check found no fault. Work that was left undone still makes the
    // command fail.
    if (!repaired.left.isEmpty())
        throw std::runtime_error(
            "Every table, tag and memo is sound, but repair could not do all of its work; "
            "the lines above say why.");
    std::cout << "Every table, tag and memo is sound.\n";
}

void verify(const QStringList& arguments) {
    settings_in(arguments[0]);
    tables::Database database(to_path(arguments[0]));
    report_faults(database, arguments[0], "These faults were found.");
    std::cout << "Every table, tag and memo is sound.\n";
}

struct Command {
    const char* name;
    // Also fixes how many arguments run() accepts, so the words must be parted by single spaces.
    const char* arguments;
    const char* description;
    // Returning counts as success; failure is reported by an exception.
    void (*run)(const QStringList& arguments);
};

constexpr std::array<Command, 6> commands{{
    {"create", "DIR", "make a new data folder, and say how to log in", create},
    {"set", "DIR NAME", "change an office setting to a line read from standard input", set},
    {"reindex", "DIR", "rebuild every index file, damaged or missing ones too", reindex},
    {"verify", "DIR", "check every tag and memo against the rows; saves wait meanwhile", verify},
    {"repair", "DIR",
     "take back whole rows past a table's count, take files of other moments as they are where verify says "
     "so, "
     "and rebuild the indexes; nobody at work",
     repair},
    {"access-code", "DIR", "print today's access code for Expert Help", access_code},
}};

void print_help(std::ostream& out) {
    const auto entry = [&out](const std::string& name, const char* description) {
        // The width holds for the name alone. Two spaces and 28 characters put the description in
        // column 31; a longer name pushes it to the right.
        out << "  " << std::left << std::setw(28) << name << description << '\n';
    };
    out << "Usage: kestrowe-setup COMMAND ARGUMENTS | --help | --version\n\nCommands:\n";
    for (const Command& command : commands)
        entry(std::string(command.name) + ' ' + command.arguments, command.description);
    out << "\nOffice settings:\n";
    for (const OfficeSettingInfo& info : office_setting_list())
        entry(info.name, info.description);
}

int run(const QStringList& words) {
    // Looked for among all words and before the commands, so "create DIR --help" prints the help
    // and makes no folder.
    if (words.contains("--help")) {
        print_help(std::cout);
        return 0;
    }
    if (words.contains("--version")) {
        std::cout << "kestrowe-setup " KESTROWE_VERSION "\n";
        return 0;
    }
    for (const Command& command : commands) {
        // value(0) gives an empty string when there are no words, where an index would be out of
        // range. For set, "DIR NAME" splits into two, and the command itself makes three; "set
        // DIR" has two words and so ends in the help.
        if (words.value(0) == command.name &&
            words.size() == QString(command.arguments).split(u' ').size() + 1) {
            command.run(words.mid(1));
            return 0;
        }
    }
    print_help(std::cerr);
    return misused;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        return run(QCoreApplication::arguments().mid(1));
    } catch (const std::exception& error) {
        std::cerr << "kestrowe-setup: " << error.what() << '\n';
        return failed;
    }
}
