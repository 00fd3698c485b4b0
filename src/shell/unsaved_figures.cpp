// Finding the clients whose figures are still pending.
#include "shell/unsaved_figures.h"

#include "data/client.h"
#include "data/schema/auto.h"
#include "platform/fields/display.h"
#include "platform/forms/messages.h"

#include <set>

namespace ksw {
namespace {

std::set<QString> keys_with_unsaved_figures(const App& app) {
    const SharedTables& shared = app.tables;
    std::set<QString> keys;
    for (const tables::Cursor* rows : {&shared.auto_, &shared.auto2, &shared.pass, &shared.expenses}) {
        for (const RecordNumber record : rows->changed_rows()) {
            tables::Cursor row = rows->mirror();
            if (!row.go(record))
                continue;
            // New rows and the edit in progress are the main screen's, which never touches the expenses.
            const bool edited = app.state.edit_mode && row[auto_::client_id] == shared[auto_::client_id];
            if (rows == &shared.expenses || (record > 0 && !edited))
                keys.insert(row[auto_::client_id]);
        }
    }
    return keys;
}

/// A client who has been deleted or archived meanwhile is left out.
QStringList names_with_unsaved_figures(const App& app, const QString& client_id) {
    QStringList names;
    if (!app.tables.is_open())
        return names;
    for (const QString& key : keys_with_unsaved_figures(app)) {
        tables::Cursor client = app.tables.open(auto_::table, "client_id");
        if ((client_id.isEmpty() || key == client_id) && client.seek(whole_key(auto_::client_id, key)))
            names.push_back(full_name(client).trimmed());
    }
    return names;
}

} // namespace

void remind_of_unsaved_figures(App& app, const QString& client_id) {
    if (const QStringList names = names_with_unsaved_figures(app, client_id); !names.isEmpty())
        forms::notice(app.ui, "The figures in Money Matters for " + names.front() +
                                  " have not been saved. They are kept until you save or cancel them there.");
}

bool may_lose_unsaved_figures(App& app, const QString& client_id) {
    QStringList names;
    try {
        names = names_with_unsaved_figures(app, client_id);
    } catch (const tables::Error&) {
        // Tables that cannot be read could not take the figures either, and the user must be able to leave.
    }
    return names.isEmpty() || forms::ask(app.ui,
                                         "The figures in Money Matters have not been saved for:\n\n" +
                                             names.join('\n') + "\n\nDo you wish to go on and lose them?",
                                         "Status");
}

} // namespace ksw
