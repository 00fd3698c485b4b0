// Opening tables, and commits that span them.
#include "platform/tables/database.h"

#include "platform/tables/cursors/commit.h"
#include "platform/tables/format/names.h"
#include "platform/tables/mounts.h"

namespace ksw::tables {

// Hands nearly all work to one `Session`, which holds the folder, the map of open tables, the list
// of cursors and the settings. `open` looks for the table there first, and otherwise opens it and
// enters it in the map before it builds a cursor on it. `commit` gathers the records of all its
// `Changes` into a single `Commit` and runs that once, so that they succeed or fail together.
Changes Changes::row(Cursor& from, FieldNames fields) {
    Changes changes(from);
    // A row that was deleted under its changes counts too, so that they are refused and not passed over.
    changes.record = CursorState::of(from).anchor();
    changes.fields = std::move(fields);
    return changes;
}

Database::Database(std::filesystem::path folder) : Database(std::move(folder), system_files()) {}

Database::Database(std::filesystem::path folder, FileSystem& files)
    : session_(std::make_shared<Session>(
          Session{*this, Folder(folder.empty() ? "." : std::move(folder), files)})) {}

Database::~Database() = default;

const std::filesystem::path& Database::folder() const {
    return session_->folder.path();
}

MountReach Database::mount() const {
    return folder_mount(session_->folder.files(), session_->folder.path());
}

bool Database::exists(std::string_view table) const {
    const Folder::Hold hold(session_->folder, Intent::read);
    // A table exists when its rows file does; the hold on the folder lasts until the answer is
    // known.
    return session_->folder.find(TableName(table).rows).exists;
}

Cursor Database::open(std::string_view table, std::string_view order, Access access) {
    const TableName name(table);
    std::shared_ptr<Table> opened = session_->find_open(name);
    if (!opened) {
        opened = open_table(session_->folder, name, {.writing = access != Access::read_only});
        // `set_read_checks` reaches tables that are in the map already, so one opened now must
        // take the current setting here.
        session_->apply_read_checks(*opened);
        session_->tables[name.base] = opened;
    }
    Cursor cursor(std::make_unique<CursorState>(session_, std::move(opened), lower_name(table), access));
    // The order comes first, since `first` is to land on the first row in that order.
    cursor.set_order(order);
    cursor.first();
    return cursor;
}

Outcome Database::commit(const std::vector<Changes>& changes) {
    Commit commit(*session_);
    for (const Changes& part : changes) {
        CursorState& cursor = CursorState::of(*part.cursor);
        // A part without a record stands for all that its cursor has pending, one with a record
        // for that record alone.
        for (const RecordNumber record : part.record ? std::vector{*part.record} : cursor.pending.records())
            commit.add(cursor, record, part.fields);
    }
    try {
        return commit.run();
    } catch (const Damaged& fault) {
        // The folder learns that this fault has been named, so that `take_found_out_of_step` does
        // not give it again.
        session_->folder.told_of(fault.file());
        throw;
    }
}

Database::Lock::Lock(Database& database, bool exclusive) : database_(database), exclusive_(exclusive) {
    // `leave` must be given the same intent, which is why `exclusive_` is kept. If `enter` throws,
    // no destructor runs, and so nothing is left that was not entered.
    database_.session_->folder.enter(exclusive_ ? Intent::write : Intent::read);
}

Database::Lock::~Lock() {
    database_.session_->folder.leave(exclusive_ ? Intent::write : Intent::read);
}

Database::Lock Database::lock_for_reading() {
    return {*this, false};
}

Database::Lock Database::lock_for_writing() {
    return {*this, true};
}

std::vector<Damaged> Database::take_found_out_of_step() {
    return session_->folder.take_found_out_of_step();
}

void Database::set_retries(int retries) {
    session_->retries = retries;
}

void Database::set_look_interval(std::chrono::milliseconds interval) {
    session_->folder.set_look_interval(interval);
}

int Database::retries() const {
    return session_->retries;
}

void Database::set_read_checks(bool on) {
    session_->read_checks = on;
    // Entries do not keep their tables open: `lock` gives nothing for one that has closed since,
    // and it is passed over.
    for (const auto& [name, table] : session_->tables) {
        if (const std::shared_ptr<Table> opened = table.lock())
            session_->apply_read_checks(*opened);
    }
}

bool Database::read_checks() const {
    return session_->read_checks;
}

void Database::unlock_all() {
    for (CursorState* cursor : session_->cursors)
        cursor->table->locks().unlock_all(cursor);
}

} // namespace ksw::tables
