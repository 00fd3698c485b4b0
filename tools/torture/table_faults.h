// The check that ends every run on a real data folder.
#pragma once

#include "data/file_names.h"
#include "platform/tables/maintenance.h"

#include <QDirIterator>

namespace ksw::tools {

/// Verifies every table in the folder and under it. One sentence for each fault.
inline QStringList table_faults(tables::Database& database) {
    const QDir folder(from_path(database.folder()));
    QStringList faults;
    for (QDirIterator files(folder.path(), {"*.dbf"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString table = folder.relativeFilePath(files.next()).chopped(4);
        for (const std::string& fault : tables::verify(database, table.toStdString()))
            faults << table + ": " + QString::fromStdString(fault);
    }
    return faults;
}

} // namespace ksw::tools
