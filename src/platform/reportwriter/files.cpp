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

QByteArray read_file(const QString& path, qint64 most) {
    // A named pipe in a layout's place would hold up the open for ever.
    try {
        tables::require_regular_file(QFileInfo(path).filesystemFilePath());
    } catch (const tables::Error& error) {
        throw Error(QString::fromUtf8(error.what()));
    }
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (opened && file.size() > most)
        throw Error(QString("%1 is too large.").arg(QDir::toNativeSeparators(path)));
    const QByteArray bytes = opened ? file.readAll() : QByteArray();
    if (!opened || file.error() != QFile::NoError)
        throw Error(
            QString("%1 could not be read: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return bytes;
}

void write_file(const Confined& file, const QByteArray& bytes) {
    try {
        write_confined(file, bytes);
    } catch (const tables::Error& error) {
        throw Error(QString::fromUtf8(error.what()));
    }
}

} // namespace ksw::reportwriter
