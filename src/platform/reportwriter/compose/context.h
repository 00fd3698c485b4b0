// Everything that a layout can read. It can reach nothing else.
#pragma once

#include "platform/reportwriter/compose/rows.h"
#include "platform/reportwriter/expressions/functions.h"

#include <map>
#include <set>

namespace ksw::reportwriter {

/// Every name is in lower case.
struct Context {
    Rows rows{};
    std::map<QString, const Row*> tables{};
    /// What `@each`, `sum` and `count` can run over.
    std::map<QString, Rows> lists{};
    /// Read each time, since a function may have changed one.
    std::map<QString, std::function<Value()>> variables{};
    std::vector<Function> functions{}; ///< Besides the built-in ones.
    /// Unreadable under any alias.
    std::set<std::string> hidden_fields{};
    /// The stored names of fields whose own names are too long for a table file.
    std::map<QString, std::string> stored_names{};
    QString picture_folder{};
    QDateTime now{};
};

} // namespace ksw::reportwriter
