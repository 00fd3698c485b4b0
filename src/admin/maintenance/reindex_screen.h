// The re-index screen, of which the current and the older one are two declarations.
#pragma once

#include "platform/forms/item.h"
#include "platform/tables/maintenance.h"
#include "shell/app.h"

namespace ksw {

struct ReindexJob {
    std::string table;
    /// In place of the plain packing and re-indexing.
    std::function<void(App&, const tables::Progress&)> work{};
    bool optional = false; ///< A data folder may lack the table.
};

struct ReindexGroup {
    QString caption;
    std::vector<ReindexJob> jobs; ///< A group without any never shows "DONE".
};

struct ReindexVariant {
    QString name;
    forms::Item explanation;
    std::vector<ReindexGroup> groups;
    /// Shown when every ticked group is done; otherwise the user is told which tables were left untouched.
    forms::Action closing_notice;
};

/// Ends the run, unless it is cancelled.
void run_reindex_screen(App& app, const ReindexVariant& variant);

} // namespace ksw
