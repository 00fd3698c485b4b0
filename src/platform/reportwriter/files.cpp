// The report writer's dealings with the disk.
#include "platform/reportwriter/files.h"

#include "platform/reportwriter/error.h"
#include "platform/tables/file_system.h"
#include "platform/tables/outcome.h"

#include <QDir>

namespace ksw::reportwriter {

// Finds a file under a folder by a loosely written name, and reads and writes files with failures
// turned into the report writer's own `Error`. `find_file` reduces the name to a path relative to
// the folder, refuses one that leaves it, and then walks down part by part; an empty result means
// that nothing fits. The other functions hand over to the file helpers and rethrow `tables::Error`
// with its message kept.
QString find_file(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return {};
    const QDir root(folder);
    const bool shipped = folder.startsWith(':');
    const QString top = shipped ? folder : root.absolutePath();
    const Confined inside(top, top, "the layouts' folder");
    const auto look = [&](const QString& path) {
        return shipped ? look_shipped(path) : look_confined_if_reachable({path, top, inside.called});
    };
    const auto names_in = [&](const QString& parent) {
        QStringList names;
        try {
            for (const ConfinedListed& entry : confined_entries({parent, top, inside.called}))
                names << entry.name;
        } catch (const tables::Error&) { // NOLINT(bugprone-empty-catch): nothing of that name is reached.
        }
        return shipped ? shipped_names(parent) : names;
    };
    if (const auto there = shipped ? look_shipped(top) : look_confined_if_reachable(Confined(top));
        !there || !there->is_folder())
        return {};
    // Slashes and ".." are settled here, so that the next test sees where the name really leads:
    // "a\..\..\b" becomes "../b" and is refused.
    const QString relative = QDir::cleanPath(root.relativeFilePath(QString(name).replace('\\', '/')));
    // Refused before the disk is asked: merely looking at a network path would contact its host.
    if (QDir::isAbsolutePath(relative) || relative.startsWith("../"))
        return {};
    QString path = top;
    for (const QString& part : relative.split('/')) {
        const QDir parent(path);
        path = parent.filePath(part);
        if (look(path))
            continue;
        // Reached only when the exact spelling is missing. The last entry that matches but for
        // case wins; with none, `path` keeps the missing part and the final look finds nothing.
        for (const QString& entry : names_in(parent.path()))
            if (entry.compare(part, Qt::CaseInsensitive) == 0)
                path = parent.filePath(entry);
    }
    // A link is followed while it stays inside the folder.
    const auto found = look(path);
    return found && found->is_file() && (shipped || !leads_out_of({path, top})) ? path : QString();
}

QByteArray read_file(const Confined& file, const ReadLimit& limit) {
    try {
        return file.path.startsWith(":/") ? read_bounded(file.path, limit) : read_confined(file, limit);
    } catch (const tables::Error& error) {
        throw Error(QString::fromUtf8(error.what()));
    }
}

QByteArray read_file(const Confined& file, qint64 most) {
    ReadLimit limit = read_limits::any_file();
    // Only the byte count is replaced; the rest of the limit stays that of `any_file`.
    limit.bytes = most;
    return read_file(file, limit);
}

QByteArray read_picked_file(const QString& path, const ReadLimit& limit) {
    try {
        // There is no folder to hold this path to, so it is bounded by `limit` alone.
        return read_bounded(path, limit);
    } catch (const tables::Error& error) {
        throw Error(QString::fromUtf8(error.what()));
    }
}

void write_file(const Confined& file, const QByteArray& bytes) {
    try {
        write_confined(file, bytes);
    } catch (const tables::Error& error) {
        throw Error(QString::fromUtf8(error.what()));
    }
}

} // namespace ksw::reportwriter
