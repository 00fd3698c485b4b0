// The words for a fault of a file, chosen by what kind of file it is.
#include "data/fault_text.h"

#include "data/shared_tables.h"
#include "data/structure_check.h"

#include <QFileInfo>

namespace ksw {
namespace {

using tables::Damaged;
using tables::FileFault;

enum class Kind { index, table, memos, journal, other };

struct Place {
    QString name;   ///< As the user would look for it: "auto.cdx", "ksw_closed_files/auto.dbf".
    QString folder; ///< The data folder, which the commands of kestrowe-setup take.
    Kind kind = Kind::other;
};

Place place_of(const std::string& file) {
    const QFileInfo info(QString::fromStdString(file));
    Place place{info.fileName(), QDir::toNativeSeparators(info.absolutePath())};
    if (info.dir().dirName().compare(QString::fromUtf8(archive_folder.data(), archive_folder.size()),
                                     Qt::CaseInsensitive) == 0) {
        place.name = info.dir().dirName() + '/' + place.name;
        place.folder = QDir::toNativeSeparators(QFileInfo(info.absolutePath()).absolutePath());
    }
    const QString suffix = info.suffix().toLower();
    if (suffix == "cdx")
        place.kind = Kind::index;
    else if (suffix == "dbf")
        place.kind = Kind::table;
    else if (suffix == "fpt")
        place.kind = Kind::memos;
    else if (info.fileName().compare("tables.jnl", Qt::CaseInsensitive) == 0)
        place.kind = Kind::journal;
    return place;
}

QString command(const QString& name, const Place& place) {
    const QString folder = place.folder.contains(' ') ? '"' + place.folder + '"' : place.folder;
    return "kestrowe-setup " + name + ' ' + folder;
}

QString what_of(const Place& place) {
    switch (place.kind) {
    case Kind::index:
        return "The index file " + place.name;
    case Kind::table:
        return "The table " + place.name;
    case Kind::memos:
        return "The memo file " + place.name;
    case Kind::journal:
        return "The journal " + place.name;
    case Kind::other:
        break;
    }
    return "The file " + place.name;
}

/// A table or a memo file alone, which loses only its own saves since the backup; whatever else that leaves
/// out of step, verify then names with its cure.
QString restore(const Place& place) {
    if (place.kind == Kind::table || place.kind == Kind::memos)
        return "put back " + place.name + " from the backup of " + place.folder + ".";
    return "put back the data folder from the latest backup (" + place.folder + ").";
}

/// For a fault that only the backup mends, which the user might otherwise try these on first.
const QString no_setup_cure = "Neither kestrowe-setup reindex nor kestrowe-setup repair mends it";

QString cure_of_damage(const Place& place) {
    switch (place.kind) {
    case Kind::index:
        return "Run " + command("reindex", place) + ", which builds every index anew from the rows.";
    case Kind::table:
    case Kind::memos:
        // Rows past a table's count, which repair takes back, are named with that cure where they are met.
        return no_setup_cure + ": " + restore(place) + " " + command("verify", place) +
               " names whatever else is wrong in the folder.";
    case Kind::journal:
        return "Never delete it: it finishes a save that a desk could not. Put back the data folder from the "
               "latest backup, with its journal.";
    case Kind::other:
        break;
    }
    return "Put back the data folder from the latest backup (" + place.folder + ").";
}

/// The engine's words after "PATH is damaged: ", which repeat the path.
QString damage(const Damaged& error) {
    QString detail = QString::fromUtf8(error.what());
    const QString lead = QString::fromStdString(error.file()) + " is damaged: ";
    if (detail.startsWith(lead))
        detail = detail.mid(lead.size());
    return detail;
}

QString unreachable(const FileFault& error) {
    const Place place = place_of(error.file());
    const std::error_condition reason = error.reason().default_error_condition();
    const QString access = "Ask whoever looks after the office's computers to give you ";
    if (reason == std::errc::no_such_file_or_directory) {
        if (place.kind == Kind::index)
            return what_of(place) + " is missing.\n\nRun " + command("reindex", place) +
                   ", which builds it anew from the rows.";
        return what_of(place) + " is missing.\n\nFind out who moved it, or " + restore(place);
    }
    if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted)
        return "You have no permission to use " + place.name + ".\n\n" + access +
               "read and write access to " + place.folder + " and everything in it.";
    // A pipe or a device in a file's place, or a link that leads out of the folder: the engine's words
    // name the file and what mends it.
    if (reason == std::errc::invalid_seek || reason == std::errc::too_many_symbolic_link_levels) {
        const QString text = QString::fromUtf8(error.what());
        const QString path = QString::fromStdString(error.file());
        return text.startsWith(path) ? what_of(place) + text.mid(path.size()) : text;
    }
    if (reason == std::errc::read_only_file_system)
        return place.name + " is read-only.\n\n" + access + "write access to " + place.folder +
               " and everything in it.";
    return QString::fromUtf8(error.what()) + "\n\nCheck that the disk or network drive of " + place.folder +
           " can be reached. If the fault stays, " + restore(place);
}

} // namespace

namespace {

QString words_of(const std::exception& error);

/// The command of kestrowe-setup that the words name as the cure and that needs every desk closed, if any.
QString closing_command(const QString& words) {
    if (words.contains(no_setup_cure))
        return {};
    for (const char* command : {"repair", "reindex"}) {
        if (words.contains(QString("kestrowe-setup ") + command + ' '))
            return QString("kestrowe-setup ") + command;
    }
    return {};
}

} // namespace

QString fault_text(const std::exception& error) {
    const QString words = words_of(error);
    const QString command = closing_command(words);
    if (command.isEmpty())
        return words;
    return words + "\n\n" + command + " works only while Kestrowe is closed at every desk, this one too.";
}

QString fault_text_at_desk(const std::exception& error) {
    const QString words = fault_text(error);
    if (closing_command(words).isEmpty())
        return words;
    return words + " What was typed here and not saved is lost when this desk closes: note it first, and "
                   "enter it again once the folder is mended.";
}

namespace {

QString words_of(const std::exception& error) {
    if (const auto* damaged = dynamic_cast<const Damaged*>(&error)) {
        const Place place = place_of(damaged->file());
        const QString detail = damage(*damaged);
        // Where the engine knows a sharper cure than the kind of file gives, it has named it already. A
        // file that is sound but out of step with the rest of the folder is named in the engine's words.
        if (damaged->names_cure() && detail == QString::fromUtf8(error.what())) {
            const QString path = QString::fromStdString(damaged->file());
            return detail.startsWith(path) ? what_of(place) + detail.mid(path.size()) : detail;
        }
        if (damaged->names_cure() || detail.contains("kestrowe-setup "))
            return what_of(place) + " is damaged: " + detail;
        return what_of(place) + " is damaged: " + detail + "\n\n" + cure_of_damage(place);
    }
    if (const auto* newer = dynamic_cast<const tables::WrittenByNewer*>(&error)) {
        // Its words name the one cure, which is the program.
        const QString path = QString::fromStdString(newer->file());
        const QString words = QString::fromUtf8(error.what());
        return words.startsWith(path) ? what_of(place_of(newer->file())) + words.mid(path.size()) : words;
    }
    if (const auto* fault = dynamic_cast<const FileFault*>(&error))
        return unreachable(*fault);
    if (const auto* narrow = dynamic_cast<const NarrowStructure*>(&error)) {
        const Place place = place_of(narrow->file());
        const QString fields = QString::fromUtf8(error.what());
        if (narrow->cure() == tables::Cure::backup)
            return what_of(place) + " does not hold what Kestrowe stores in it:\n\n" + fields +
                   "\n\nNo desk may work on it. " + no_setup_cure +
                   ", nor any update of Kestrowe: " + restore(place);
        return what_of(place) + " cannot hold everything that Kestrowe stores in it:\n\n" + fields +
               "\n\nNo desk may work on it, so that nothing typed is cut. Ask whoever supplies Kestrowe for "
               "the update that widens it, or " +
               restore(place);
    }
    return QString::fromUtf8(error.what());
}

} // namespace

} // namespace ksw
