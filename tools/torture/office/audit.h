// Comparing the data folder with what the desks said that they did.
#pragma once

#include "platform/tables/database.h"

#include <QStringList>

#include <map>

namespace ksw::tools {

struct Change {
    /// The desk was killed before it could say how it went.
    enum class Fate { unknown, done, refused };

    QString kind, client_id;
    Fate fate = Fate::unknown;
};

/// By their marks.
using Changes = std::map<QString, Change>;

/// One sentence for each fault.
struct Audit {
    QStringList lost, half_saved, duplicated, misplaced, locked;
};

Audit audit(tables::Database& database, const Changes& changes);

} // namespace ksw::tools
