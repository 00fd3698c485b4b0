// The screen that maintains the office's contacts.
#pragma once

#include "shell/app.h"

#include <QStringList>

namespace ksw {

struct RolodexOptions {
    QString name = "v_rolodex";
    /// Only these contacts can be reached.
    tables::Filter filter{};
    /// By default, all of them.
    QStringList categories{};
    /// The e-mail box, and the note on when the boxes can be entered.
    bool shows_email_and_note = true;
    /// Its access key differs between the current screen and the older one.
    QString edit_caption = "Ed&it";
    /// As in `BrowserVariant`.
    std::function<void(const QString&)> report_error{};
};

void v_rolodex(App& app, const RolodexOptions& options = {});
/// The menu's command, which also lifts any restriction from the shared `rolodex` table.
void v_rolodex_code(App& app);

} // namespace ksw
