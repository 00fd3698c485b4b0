// Every file under a folder with its bytes, and every link with where it points, to show that nothing there
// was written, removed or replaced.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace ksw::testing {

inline std::map<QString, QByteArray> folder_contents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        QFile file(entry.filePath());
        if (entry.isSymLink())
            contents[name] = "-> " + entry.symLinkTarget().toUtf8();
        else if (entry.isDir())
            contents[name] = "folder";
        else if (file.open(QFile::ReadOnly))
            contents[name] = file.readAll();
    }
    return contents;
}

} // namespace ksw::testing
