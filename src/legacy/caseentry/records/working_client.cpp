// All reading and writing goes through cursors of its own, so a refusal leaves nothing pending anywhere.
#include "legacy/caseentry/records/working_client.h"

#include "calendar/tasks/ticklers.h"
#include "data/client.h"
#include "data/keys.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/defends.h"
#include "data/schema/notes.h"
#include "legacy/caseentry/records/linked_rows.h"
#include "mainscreen/records/client_rows.h"
#include "shell/watched_dates.h"

namespace ksw {
namespace {

using tables::Cursor;
using tables::Outcome;

// The cursor is taken by value and ends with the call. Only the copy remains, blank if the client
// has no such row.
void load_linked(RowCopy& copy, Cursor child, const Row& client, RecordNumber preferred = 0) {
    go_to_linked_row(child, client, preferred);
    copy.load(child);
}

/// A client who had no such row when loaded may have been given one since.
Outcome put_linked(const RowCopy& copy, Cursor& child, const Row& client) {
    // A row that was loaded is sought by its number alone. If it is gone, no other row takes its
    // place and `put_changes` refuses.
    if (copy.record_number() != 0)
        child.go(copy.record_number());
    else if (!go_to_linked_row(child, client))
        append_linked_row(child, client);
    // If "Smith" was loaded and "Smyth" typed, a stored "Smith" is overwritten, but a stored
    // "Jones" means a refusal.
    return copy.put_changes(child);
}

/// The main screen makes tasks only for the dates that it sees change, so it would never make these.
void append_tasks(Cursor& tasks, const Cursor& client, Cursor& extension, const TaskAuthor& author) {
    if (client.on_new_row()) {
        append_statute_task(tasks, client, author);
        // Tells the main screen's Save which statute has had its task.
        extension.set(auto2::statutex, client[auto_::statute]);
    }
    for (const WatchedDate& watched : watched_dates) {
        const Cursor& row = watched.field.table == auto_::table ? client : extension;
        // The value on file, not the pending one, so this has to run before the commit.
        const QDate before = Date::decode(row.stored_value(watched.field.stored_name()));
        auto_trig_from_mainscr(tasks, {client, extension}, watched.field, before, author);
    }
}

} // namespace

WorkingClient::WorkingClient(SharedTables& tables) : tables_(tables) {
    load();
}

void WorkingClient::load() {
    // Keeps the three copies of one moment, as nobody can write between the reads.
    const auto batch = tables_.database().lock_for_reading();
    if (tables_.auto_.has_row())
        tables_.auto_.refresh();
    load_from(tables_.auto_);
    adding_ = false;
}

void WorkingClient::load_defendant() {
    load_linked(defendant_, tables_.open(defends::table), row(), defendant_record());
}

void WorkingClient::load_from(const Cursor& client) {
    // Must be read before `client_` is loaded, which replaces the record number compared here.
    // Reloading client 12 keeps the defendant that was in use, while going on to client 13 starts
    // with that client's first.
    const RecordNumber main_defendant =
        client.record_number() == client_.record_number() ? defendant_record() : 0;
    client_.load(client);
    // The links are taken from the client just loaded, so that copy has to come first.
    load_linked(extension_, tables_.open(auto2::table), row());
    load_linked(defendant_, tables_.open(defends::table), row(), main_defendant);
}

void WorkingClient::start_new(QDate today) {
    Cursor nobody = tables_.open(auto_::table);
    nobody.go_past_last();
    // Blank links lead to no rows, so all three copies become blank. The defaults are set
    // afterwards and thus count as changes, which `put_changes` then writes.
    load_from(nobody);
    // Without them the case would be missing from every list and report of open cases.
    set_new_client_defaults(client_.row(), today);
    adding_ = true;
}

bool WorkingClient::is_on_file() const {
    return tables_.open(auto_::table, "comboname").seek(name_key(row()));
}

// `operator[]` and `set` use the result without a test, so they may be given only fields of these
// three tables.
const Row* WorkingClient::row_of(const Field& field) const {
    if (field.table == auto_::table)
        return &client_.row();
    if (field.table == auto2::table)
        return &extension_.row();
    return field.table == defends::table ? &defendant_.row() : nullptr;
}

Row* WorkingClient::row_of(const Field& field) {
    return const_cast<Row*>(std::as_const(*this).row_of(field));
}

// Fills the pending rows in cursors of its own, commits them together, and only then touches the
// shared `auto` and the copies.
Outcome WorkingClient::write_back(const QDateTime& now, const QString& comp_user) {
    Cursor client = tables_.open(auto_::table);
    if (adding_) {
        client.append();
        client.set(auto_::client_id, new_key(tables_.database(), auto_::client_id, now));
    } else {
        client.go(client_.record_number());
        if (Outcome locked = client.lock_row(); !locked)
            return locked;
    }

    // Held through the commit, so that nobody can add the same client after the check below.
    const auto lock = tables_.database().lock_for_writing();
    if (adding_ && is_on_file())
        return {tables::Refusal::changed_by_another, client.table_name()};
    Cursor extension = tables_.open(auto2::table);
    Cursor defendant = tables_.open(defends::table);
    // The client goes first, because the linked rows take their key and names from its pending
    // row.
    Outcome outcome = client_.put_changes(client);
    if (outcome)
        outcome = put_linked(extension_, extension, client);
    // An untouched defendant is passed over, so saving does not add an empty one. The extension is
    // always put, as its links are written below.
    if (outcome && defendant_.changed())
        outcome = put_linked(defendant_, defendant, client);
    if (!outcome)
        return outcome;
    // The names or the accident date may just have been changed, and the older screens' link has
    // to follow them. The next line also gives the key to a row that had only that link.
    copy_name_key(client, extension);
    extension.set(auto2::client_id, client[auto_::client_id]);
    Cursor tasks = tables_.open(notes::table);
    append_tasks(tasks, client, extension, {comp_user, now.date()});

    // Either all four tables are stored or none of them.
    outcome = tables_.database().commit({client, extension, defendant, tasks});
    if (outcome) {
        // Must precede `load`, which reads whichever client the shared `auto` stands on. This is
        // also what makes a new client the current one.
        tables_.auto_.go(client.record_number());
        load();
    }
    return outcome;
}

} // namespace ksw
