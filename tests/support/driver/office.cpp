// Installing and filling a test's data folder.
#include "support/driver/office.h"

#include "data/client.h"
#include "data/file_names.h"
#include "data/installation.h"
#include "data/keys.h"
#include "data/marker_files.h"
#include "data/passwords.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"

namespace ksw::testing {
namespace {

// Installs a data folder under a temporary root, then fills, changes and reads it through a
// database user of its own. New rows are appended, given their fields and committed, and `require`
// turns a refusal into an exception, so that a test stops at its own setup and not at a later,
// puzzling check. Work on one client's existing row goes through `first_row`, which opens a new
// cursor each time and throws when nothing matches.
void require(const tables::Outcome& outcome) {
    if (!outcome)
        throw std::runtime_error("The test's own change to " + outcome.table + " was refused.");
}

// The id is copied into the filter, which may outlive the caller's string. The field of `auto` is
// used on rows of other tables too, so a table searched this way needs a `client_id` that this
// field can read.
tables::Filter of_client(const QString& client_id) {
    return [client_id](const Row& row) { return row[auto_::client_id] == client_id; };
}

// An empty filter lets every row through, which is how `rows` returns a whole table. The cursor
// belongs to this function and ends with it, so the rows are copied out.
std::vector<Record> copies(tables::Cursor cursor, tables::Filter filter) {
    std::vector<Record> found;
    cursor.set_filter(std::move(filter));
    for (const Row& row : cursor)
        found.push_back(Record::copy_of(row));
    return found;
}

} // namespace

Office::Office()
    : folder(root_.filePath("data")), clock(QDateTime({2010, 3, 10}, {10, 0})),
      database(to_path(folder.path())) {
    // `folder` and `database` are already initialised here, but no table is opened before the
    // installation has made them. The time comes from the test's clock, not from the system's.
    create_installation(folder.path(), {.now = clock.now(),
                                        .hash_cost = HashCost::minimal,
                                        .user_password = password,
                                        .telephone_delete_password = telephone_delete_password});
}

RecordNumber Office::add_user(const QString& name, const QString& initials, const Passwords& passwords) {
    const OfficeSettings settings(folder);
    const QString key = new_key(database, usesys::rec_id, clock.now());
    tables::Cursor user = database.open(usesys::table);
    user.append();
    set_fields(user, {{usesys::rec_id, key}, {usesys::usersname, name}, {usesys::users_init, initials}});
    set_password(user, usesys::enter_prog, passwords.enter_prog, settings);
    set_password(user, usesys::delete_cli, passwords.delete_cli, settings);
    set_password(user, usesys::money_info, passwords.money_info, settings);
    set_password(user, usesys::tab1passw, passwords.tab1passw, settings);
    require(user.commit());
    return user.record_number();
}

QString Office::add_client(const QString& last, const QString& first,
                           std::initializer_list<FieldValue> values) {
    QString id = new_key(database, auto_::client_id, clock.now());
    tables::Cursor client = database.open(auto_::table);
    tables::Cursor more = database.open(auto2::table);
    client.append();
    more.append();
    // The counter is padded to four digits: the first client gets "10-0001" and the twelfth
    // "10-0012". It goes up before the commit, so a refused client still uses up its number.
    set_fields(client, {{auto_::client_id, id},
                        {auto_::clilname, last},
                        {auto_::clifname, first},
                        {auto_::casenum, QString("10-%1").arg(++clients_, 4, 10, QChar('0'))},
                        {auto_::status, "Open"},
                        {auto_::posincar, "Driver"},
                        {auto_::dateofinte, clock.today()}});
    more.set(auto2::client_id, id);
    // These come after the defaults and so replace them: a value for `status` overwrites "Open".
    // Each value goes to `auto2` if its field belongs there, and otherwise to `auto`.
    for (const FieldValue& value : values)
        set_fields(value.field->table == auto2::table ? more : client, {value});
    require(database.commit({client, more}));
    return id;
}

RecordNumber Office::add_row(std::initializer_list<FieldValue> values) {
    // The first value chooses the table, so the list must not be empty, and the other fields must
    // belong to the same table.
    tables::Cursor row = database.open(values.begin()->field->table);
    row.append();
    set_fields(row, values);
    require(row.commit());
    return row.record_number();
}

void Office::change(const QString& client_id, std::initializer_list<FieldValue> values) {
    // Each value is written on its own, through a new cursor. If the second of three is refused,
    // the first has already been written and the third is not tried.
    for (const FieldValue& value : values)
        require(
            first_row(value.field->table, client_id).write_value(value.field->stored_name(), value.value));
}

void Office::set_marker(const QString& name, bool present) {
    ksw::set_marker(folder, name, present);
}

std::vector<Record> Office::rows(std::string_view table) {
    return copies(database.open(table), {});
}

std::vector<Record> Office::rows(std::string_view table, const QString& client_id) {
    return copies(database.open(table), of_client(client_id));
}

QString Office::sample_client_id() {
    tables::Cursor clients = database.open(auto_::table, "comboname");
    clients.seek(sample_client_key());
    return clients[auto_::client_id];
}

QDir Office::make_folder() {
    // The counter keeps the names apart: a first driver with default settings takes "folder1" for
    // its workstation and "folder2" for its printer. They lie under the temporary root and go when
    // the office goes.
    const QString path = root_.filePath(QString("folder%1").arg(++folders_));
    ksw::make_folder(path);
    return path;
}

tables::Cursor Office::locked(const QString& client_id, std::string_view table) {
    tables::Cursor row = first_row(table, client_id);
    // A refusal throws, so a test cannot carry on in the belief that it holds the row. The
    // returned cursor carries the lock, and the caller has to keep it for as long as the row
    // should stay locked.
    if (!row.lock_row(0))
        throw std::runtime_error("Somebody holds the client's row in " + std::string(table) + " already.");
    return row;
}

tables::Cursor Office::first_row(std::string_view table, const QString& client_id) {
    tables::Cursor cursor = database.open(table);
    if (!cursor.locate(of_client(client_id)))
        throw std::runtime_error("The client has no row in " + std::string(table) + '.');
    return cursor;
}

} // namespace ksw::testing
