// A new installation in a temporary folder, and what the data layer's tests share.
#pragma once

#include "data/file_names.h"
#include "data/installation.h"
#include "data/office_settings.h"
#include "data/shared_tables.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace ksw {

/// Matches a function that throws `tables::Error` with that text in its message.
inline auto fails_with(const std::string& text) {
    return testing::ThrowsMessage<tables::Error>(testing::HasSubstr(text));
}

struct NewFolder : testing::Test {
    QTemporaryDir temporary;
    QDir folder{temporary.path()};
    QDateTime now{QDate(2024, 3, 15), QTime(14, 5, 9)};
    Installation login = create_installation(folder.path(), {.now = now,
                                                             .hash_cost = HashCost::minimal,
                                                             .user_password = "Q#7!",
                                                             .telephone_delete_password = "ER#SE"});
    OfficeSettings office{folder};
    tables::Database database{to_path(folder.path())};
    tables::Database other_user{to_path(folder.path())};

    /// The files of the folder in whose bytes the text stands.
    QStringList files_holding(const QByteArray& text) const {
        QStringList found;
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            if (read_file(folder.filePath(name)).contains(text))
                found.append(name);
        return found;
    }
};

} // namespace ksw
