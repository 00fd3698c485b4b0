// Only what the user types waits for Save; the rows that a client merely lacks are stored at once.
#include "mainscreen/records/client_rows.h"

#include "data/client.h"
#include "data/keys.h"
#include "data/new_rows.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "mainscreen/records/case_number.h"
#include "platform/fields/display.h"

namespace ksw {

using tables::Cursor;

std::vector<Cursor*> case_cursors(SharedTables& tables) {
    std::vector cursors{&tables.auto_,    &tables.auto2, &tables.defends,    &tables.clidocs,
                        &tables.comments, &tables.pass,  &tables.docs_4_pass};
    if (tables.sr1)
        cursors.push_back(&*tables.sr1);
    return cursors;
}

bool go_to_client(Cursor& clients, const QString& client_id) {
    if (clients.lookup("client_id", whole_key(auto_::client_id, client_id)) && clients.in_view())
        return true;
    clients.go_past_last();
    return false;
}

tables::Outcome add_missing_row(SharedTables& tables, Cursor& child) {
    const QString client_id = tables[auto_::client_id];
    if (child.has_row() || client_id.isEmpty())
        return {};
    const auto lock = tables.database().lock_for_writing();
    const std::string key = whole_key(auto_::client_id, client_id);
    if (child.seek(key))
        return {};
    if (!tables.open(auto_::table, "client_id").seek(key))
        return {tables::Refusal::changed_by_another, std::string(auto_::table)};
    Cursor adding = tables.database().open(child.table_name());
    adding.append();
    adding.set(auto_::client_id, client_id);
    tables::Outcome outcome = adding.commit();
    child.seek(key);
    return outcome;
}

void copy_older_claim_number(SharedTables& tables) {
    const auto lacks_it = [&](const Row& client) {
        return is_work_comp_case(client) && is_blank(client, auto_::cliclaimno) &&
               !is_blank(tables.auto2, auto2::attorney);
    };
    if (!lacks_it(tables.auto_))
        return;
    Cursor client = tables.auto_.clone();
    // After a refusal the next arrival tries again.
    if (client.lock_row() && lacks_it(client))
        (void)client.write(auto_::cliclaimno, tables[auto2::attorney]);
}

void append_new_client(SharedTables& tables, const QDateTime& now) {
    const QString case_number = next_case_number(tables, now.date());
    const QString client_id = new_key(tables.database(), auto_::client_id, now);
    tables.auto_.append();
    set_fields(tables.auto_, {{auto_::client_id, client_id},
                              {auto_::dateofinte, now.date()},
                              {auto_::status, "Open"},
                              {auto_::casenum, case_number},
                              {auto_::posincar, "Driver"}});
    tables.auto2.append();
    tables.auto2.set(auto2::client_id, client_id);
    tables.auto_.sync_children();
}

bool revert_client(SharedTables& tables) {
    bool reverted = false;
    for (Cursor* cursor : case_cursors(tables)) {
        if (cursor->has_changes()) {
            cursor->revert();
            reverted = true;
        }
    }
    // A child may have stood on a row that was only appended.
    if (reverted)
        tables.auto_.sync_children();
    return reverted;
}

} // namespace ksw
