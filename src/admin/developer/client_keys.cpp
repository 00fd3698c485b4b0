// Linking rows to their clients by name or case number.
#include "admin/developer/client_keys.h"

#include "data/client.h"
#include "data/keys.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "data/schema/defends.h"
#include "data/schema/notes.h"
#include "data/schema/pass.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"

#include <QScopeGuard>

namespace ksw {
namespace {

// The key and the copies of the names are called the same in every table. An empty link matches nothing.

QString names(const Row& row) {
    // Rows and clients both go through this function, so their links are built and trimmed alike
    // and can be compared as plain text.
    return from_code_page(name_key(row[auto_::clilname], row[auto_::clifname], row[auto_::climname]))
        .trimmed();
}

QString task_key(const Row& client) {
    // The test is made on names() and not on the key, so a client without names gets an empty link
    // whatever name_key(client) makes of its row.
    return names(client).isEmpty() ? QString() : from_code_page(name_key(client)).trimmed();
}

/// A row that a page's Delete has detached was emptied too, and must not come back.
std::function<QString(const Row&)> unless_emptied(std::vector<Field> fields,
                                                  std::function<QString(const Row&)> link) {
    // Both arguments are moved into the closure, because the returned function is called long
    // after they are gone.
    return [fields = std::move(fields), link = std::move(link)](const Row& row) {
        // A single filled field is enough to keep a row: a pass row with only passfname still gets
        // a link, and one with neither name gets none.
        const bool emptied = std::all_of(fields.begin(), fields.end(),
                                         [&](const Field& field) { return is_blank(row, field); });
        return emptied ? QString() : link(row);
    };
}

} // namespace

ClientKeyRebuild::ClientKeyRebuild(tables::Database& database) : database_(database) {
    for (const char* table : {"auto2", "comments", "expenses", "final"})
        collect(table, true, names, names);
    collect(clidocs::table, false, unless_emptied({clidocs::doc_clinic, clidocs::doc_name}, names), names);
    collect(pass::table, false, unless_emptied({pass::passlname, pass::passfname}, names), names);
    const auto casenum = [](const Row& row) { return row[auto_::casenum]; };
    collect(defends::table, false, unless_emptied({defends::driver}, casenum), casenum);
    // The row's side is turned to upper case and trimmed here, because it is compared letter for
    // letter with what task_key() makes of the client.
    collect(
        notes::table, false, [](const Row& task) { return upper(task[notes::cal_combo]).trimmed(); },
        task_key);
}

void ClientKeyRebuild::collect(std::string_view table, bool one_for_each_client,
                               const std::function<QString(const Row&)>& link_of_row,
                               std::function<QString(const Row&)> link_of_client) {
    Strays& strays = strays_.emplace_back(
        Strays{database_.open(table, "client_id"), one_for_each_client, std::move(link_of_client), {}});
    const auto reading = database_.lock_for_reading();
    // Blank keys come first in client_id order, so the walk can end at the first row that has one.
    // With the keys blank, blank, A1 it collects from two rows and stops at the third.
    for (strays.rows.first(); strays.rows.has_row() && is_blank(strays.rows, auto_::client_id);
         strays.rows.next()) {
        if (const QString link = link_of_row(strays.rows); !link.isEmpty())
            strays.by_link.emplace(link, strays.rows.record_number());
    }
}

std::optional<tables::Outcome> ClientKeyRebuild::mend(tables::Cursor& client, const QDateTime& now) {
    std::vector<tables::Changes> changes{client};
    const auto forget_what_failed = qScopeGuard([&changes] {
        for (const tables::Changes& part : changes)
            part.cursor->revert();
    });
    // The first client met with a key keeps it. If three clients hold A1, A1 and a blank, the
    // first keeps A1 and the other two get new keys.
    if (is_blank(client, auto_::client_id) || keys_seen_.contains(client[auto_::client_id]))
        client.set(auto_::client_id, new_key(database_, auto_::client_id, now));
    const QString key = client[auto_::client_id];
    keys_seen_.insert(key);

    for (Strays& strays : strays_) {
        const auto [first, last] = strays.by_link.equal_range(strays.link_of(client));
        for (auto stray = first; stray != last; ++stray) {
            // A table meant to hold one row for each client takes no stray when it already has a
            // row under this key.
            if (strays.one_for_each_client && strays.rows.seek(whole_key(auto_::client_id, key)))
                break;
            // Links are not taken out of by_link once used, so a second client of the same name
            // finds the same rows again. The blank test leaves them with the client that got them
            // first.
            if (strays.rows.go(stray->second) && is_blank(strays.rows, auto_::client_id))
                strays.rows.set(auto_::client_id, key);
        }
        if (strays.rows.has_changes())
            changes.emplace_back(strays.rows);
    }
    // The client is always the first part, so a size of one means that no other table has anything
    // to store.
    if (changes.size() == 1 && !client.has_changes())
        return std::nullopt;
    return database_.commit(changes);
}

} // namespace ksw
