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

namespace {

/// No money step writes into these, so whatever is pending there is the current client's.
std::vector<Cursor*> unshared_cursors(SharedTables& tables) {
    std::vector cursors{&tables.defends, &tables.clidocs, &tables.comments, &tables.docs_4_pass};
    // `sr1` is optional, so it must be tested before its address is taken.
    if (tables.sr1)
        cursors.push_back(&*tables.sr1);
    return cursors;
}

/// The current client's pending rows of `pass`.
std::vector<RecordNumber> changed_people(const SharedTables& tables) {
    // Three kinds of pending row stay in the list: rows not yet stored, which have negative
    // numbers, the row that `pass` stands on, and stored rows with the current client's key. With
    // -1, 12 and 40 pending, 12 current and 40 another client's, the result is -1 and 12. The
    // mirror looks at the other rows, so `pass` itself keeps its place.
    std::vector<RecordNumber> people = tables.pass.changed_rows();
    std::erase_if(people, [&tables](RecordNumber record) {
        Cursor person = tables.pass.mirror();
        return record > 0 && record != tables.pass.record_number() &&
               !(person.go(record) && person[auto_::client_id] == tables[auto_::client_id]);
    });
    return people;
}

} // namespace

std::vector<Cursor*> case_cursors(SharedTables& tables) {
    std::vector<Cursor*> cursors = unshared_cursors(tables);
    // These three are the cursors that the money steps write into too, which is why they are kept
    // out of `unshared_cursors`.
    cursors.insert(cursors.begin(), {&tables.auto_, &tables.auto2, &tables.pass});
    return cursors;
}

std::vector<tables::Changes> changes_of_client(SharedTables& tables) {
    // For `auto_` and `auto2` only the row they stand on is taken, so both must be on the current
    // client when this is called.
    std::vector changes{tables::Changes::row(tables.auto_), tables::Changes::row(tables.auto2)};
    // Each person gets an entry narrowed to one record; an entry for the whole of `pass` would
    // also store what is pending for other clients.
    for (const RecordNumber person : changed_people(tables))
        changes.emplace_back(tables.pass).record = person;
    for (Cursor* rows : unshared_cursors(tables))
        changes.emplace_back(*rows);
    return changes;
}

tables::FieldNames pending_case_fields(const SharedTables& tables) {
    tables::FieldNames names;
    for (const Cursor* row : {&tables.auto_, &tables.auto2, &tables.pass}) {
        // A row that is still being added is passed over, so a new client yields no names from it.
        // The others come out as table and field, such as "auto2.attorney".
        if (!row->on_stored_row())
            continue;
        for (const std::string& field : row->changed_fields())
            names.push_back(row->table_name() + '.' + field);
    }
    return names;
}

// The first look needs no lock and settles the usual case. The second, under the write lock, finds
// a row that another user has stored in between, and leaves `child` standing on it.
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
    // The row is appended through a cursor of its own, so a refused commit leaves nothing pending
    // in `child`. The seek afterwards brings `child` to the stored row.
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
    // The clone keeps this write apart from whatever the user has pending in `tables.auto_`. The
    // test is repeated once the row is locked, since another user may have filled in the number
    // after the first one.
    Cursor client = tables.auto_.clone();
    // After a refusal the next arrival tries again.
    if (client.lock_row() && lacks_it(client))
        (void)client.write(auto_::cliclaimno, tables[auto2::attorney]);
}

void set_new_client_defaults(Row& client, QDate today) {
    set_fields(client, {{auto_::dateofinte, today}, {auto_::status, "Open"}, {auto_::posincar, "Driver"}});
}

void append_new_client(SharedTables& tables, const QDateTime& now) {
    // Number and key are fetched before anything is appended, so when the year has no number left
    // the exception leaves the rows untouched. The number is not reserved: another user can store
    // it first, and `save_client` deals with that.
    const QString case_number = next_case_number(tables, now.date());
    const QString client_id = new_key(tables.database(), auto_::client_id, now);
    tables.auto_.append();
    set_new_client_defaults(tables.auto_, now.date());
    set_fields(tables.auto_, {{auto_::client_id, client_id}, {auto_::casenum, case_number}});
    tables.auto2.append();
    tables.auto2.set(auto2::client_id, client_id);
    // The children move only now, when the new row has the key they follow.
    tables.auto_.sync_children();
}

void revert_client(SharedTables& tables) {
    // The list must be made before anything is reverted, because it depends on the current
    // client's key and on the place of `pass`.
    const std::vector<RecordNumber> people = changed_people(tables);
    tables.pass.revert_row();
    for (const RecordNumber person : people) {
        if (tables.pass.go(person))
            tables.pass.revert_row();
    }
    for (Cursor* rows : unshared_cursors(tables))
        rows->revert();
    // Only the current rows are reverted here, since the same cursors may hold pending changes for
    // other clients.
    tables.auto2.revert_row();
    tables.auto_.revert_row();
    // A child may have stood on a row that was only appended.
    tables.auto_.sync_children();
}

void drop_added_rows(SharedTables& tables) {
    bool dropped = false;
    for (Cursor* rows : {&tables.defends, &tables.clidocs, &tables.docs_4_pass, &tables.pass}) {
        for (const RecordNumber record : rows->changed_rows()) {
            // A negative number marks a row that was appended and not yet stored. Changes to
            // stored rows stay pending.
            if (record < 0 && rows->go(record)) {
                rows->revert_row();
                dropped = true;
            }
        }
    }
    if (dropped)
        tables.auto_.sync_children();
}

} // namespace ksw
