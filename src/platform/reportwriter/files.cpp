// The report writer's dealings with the disk.
#include "platform/reportwriter/files.h"

#include "platform/reportwriter/error.h"
#include "platform/tables/file_system.h"
#include "platform/tables/outcome.h"

#include <QDir>

namespace ksw::reportwriter {

QString find_file(const QString& folder, const QString& name) {
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists())
        return {};
    const QString relative = QDir::cleanPath(root.relativeFilePath(QString(name).replace('\\', '/')));
    // Refused before the disk is asked: merely looking at a network path would contact its host.
    if (QDir::isAbsolutePath(relative) || relative.startsWith("../"))
        return {};
    QString path = root.absolutePath();
    for (const QString& part : relative.split('/')) {
        const QDir parent(path);
        path = parent.filePath(part);
        if (QFileInfo::exists(path))
            continue;
        for (const QString& entry : parent.entryList(QDir::AllEntries, QDir::Unsorted))
            if (entry.compare(part, Qt::CaseInsensitive) == 0)
                path = parent.filePath(entry);
    }
    const QFileInfo file(path);
    const QString inside = QDir(root.canonicalPath()).relativeFilePath(file.canonicalFilePath());
    return file.isFile() && QDir::isRelativePath(inside) && !inside.startsWith("../") ? path : QString();
}

QByteArray read_file(const QString& path, const ReadLimit& limit) {
    try {
        return read_bounded(path, limit);
    } catch (const tables::Error& error) {
        throw Error(QString::fromUtf8(error.what()));
    }
}

QByteArray read_file(const QString& path, qint64 most) {
    ReadLimit limit = read_limits::any_file();
    limit.bytes = most;
    return read_file(path, limit);
}

void write_file(const Confined& file, const QByteArray& bytes) {
    try {
        write_confined(file, bytes);
    } catch (const tables::Error& error) {
        throw Error(QString::fromUtf8(error.what()));
    }
}

} // namespace ksw::reportwriter
