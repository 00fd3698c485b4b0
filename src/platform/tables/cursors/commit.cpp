// Row locks are tried only under the folder's write lock, and that is let go between tries. So commits
// never find each other in the way, and one that waits for a locked row holds nobody up.
#include "platform/tables/cursors/commit.h"

#include <utility>

namespace ksw::tables {
namespace {

/// The row locks that a commit takes for itself.
class BriefLocks {
public:
    BriefLocks() = default;
    // The locks are taken in the name of this object's address, so a copy would be a different
    // owner and could not release them.
    BriefLocks(const BriefLocks&) = delete;
    BriefLocks& operator=(const BriefLocks&) = delete;
    ~BriefLocks() {
        for (const auto& [table, record] : latest_)
            table->locks().unlock_all(this);
    }

    // One at a time is enough, since nobody can take a lock while we have the folder.
    bool take(Table& table, RecordNumber record) {
        if (!table.locks().try_lock(this, record))
            return false;
        // The new row is locked before the last one is let go: after rows 4 and 9, only 9 is held.
        // Two cursors may bring changes to the same row, and then the lock just confirmed must not
        // be released.
        if (const RecordNumber previous = std::exchange(latest_[&table], record); previous != record)
            table.locks().unlock(this, previous);
        return true;
    }

private:
    std::map<Table*, RecordNumber> latest_;
};

} // namespace

void Commit::add(CursorState& cursor, RecordNumber record, const FieldNames& fields) {
    if (cursor.session.get() != &session_)
        throw Error("A commit cannot take the changes of another database.");
    // The caller may still use the negative number of an appended row that has been committed
    // since.
    record = cursor.pending.resolved(record);
    const PendingRow* row = cursor.pending.find(record);
    if (!row)
        return;
    std::set<std::size_t> chosen;
    for (const std::string& name : fields)
        chosen.insert(cursor.layout().structure().index_of(name));
    // Named fields without a pending change are dropped here, because `stage` and `check_sizes`
    // look up each chosen field with `at`.
    std::erase_if(chosen, [row](std::size_t field) { return !row->fields.contains(field); });
    if (fields.empty()) {
        for (const auto& [field, change] : row->fields)
            chosen.insert(field);
    } else if (chosen.empty() && record > 0) {
        // Nothing is left to write for a stored row. An appended one goes on even with no field
        // chosen, since the row itself is new.
        return;
    }
    // A row added twice from the same cursor shares one item: field 2 and later field 5 give one
    // item with both.
    const auto [position, added] = positions_.try_emplace({&cursor, record}, items_.size());
    Item& item = added ? items_.emplace_back(Item{&cursor, record}) : items_[position->second];
    item.fields.merge(chosen);
    // A removal is taken only when the whole row was asked for; a commit of named fields leaves it
    // pending.
    item.removes = item.removes || (fields.empty() && row->removed);
}

Outcome Commit::run() {
    if (items_.empty())
        return {};
    // Sizes depend only on the pending values, so they are checked once, before any lock is taken
    // or try repeated.
    if (Outcome outcome = check_sizes(); !outcome)
        return outcome;
    return session_.with_retries({}, [this] { return attempt(); });
}

Outcome Commit::check_sizes() const {
    for (const Item& item : items_) {
        for (const std::size_t field : item.fields) {
            const FieldSpec& spec = item.cursor->layout().field(field);
            if (!item.removes && !fits(spec, item.pending().fields.at(field).value))
                return item.cursor->refused(Refusal::too_large, spec.name);
        }
    }
    return {};
}

Outcome Commit::attempt() {
    const Folder::Hold hold(session_.folder, Intent::write);
    // Declared after the hold, the row locks are released before the folder is let go, on every
    // way out of this function.
    BriefLocks locks;
    Edits edits;
    for (Item& item : items_) {
        Table& table = *item.cursor->table;
        // A row appended and removed again never reaches the file. Its `stored_as` stays 0, by
        // which the last loop knows to abandon it.
        if (item.record < 0 && item.removes)
            continue;
        TableEdit& edit = edits.try_emplace(&table, table).first->second;
        item.stored_as = item.record > 0 ? item.record : edit.append();
        if (!locks.take(table, item.stored_as))
            return item.cursor->refused(Refusal::locked);
        // Every item is staged before anything is stored, so one refused row keeps the whole
        // commit out of the files.
        if (Outcome outcome = stage(item, edit); !outcome)
            return outcome;
    }
    if (!edits.empty())
        store(edits);
    for (const Item& item : items_) {
        if (item.stored_as == 0) {
            item.cursor->abandon(item.record, Standing::in_gap);
            continue;
        }
        const std::string& stored = edits.at(item.cursor->table.get()).row(item.stored_as);
        // Settling comes first because it gives the cursor on an appended row its stored number,
        // which `announce` looks for.
        settle(item, stored);
        announce(item, stored);
    }
    return {};
}

Outcome Commit::stage(Item& item, TableEdit& edit) {
    const Layout& layout = item.cursor->layout();
    std::string& row = edit.row(item.stored_as);
    // This holds for `overwrite` as well: a deleted row is not written to.
    if (is_deleted(row))
        return item.cursor->refused(Refusal::changed_by_another);
    if (item.removes) {
        row.front() = deleted_mark;
        return {};
    }
    for (const std::size_t field : item.fields) {
        const FieldChange& change = item.pending().fields.at(field);
        // Fields are compared one by one. If another user changed field 3 since it was read and
        // this commit writes field 5, both changes stand; if both wrote field 3, this one is
        // refused.
        if (!overwrite_ && layout.bytes_of(row, field) != change.original)
            return item.cursor->refused(Refusal::changed_by_another, layout.field(field).name);
        edit.set(item.stored_as, field, change.value);
    }
    return {};
}

void Commit::store(Edits& edits) {
    try {
        Batch batch;
        std::set<std::size_t> counters;
        for (auto& [table, edit] : edits) {
            edit.add_to(batch);
            counters.insert(table->counter());
        }
        // The edits of all tables go into one batch. When this throws, `settle` and `announce` are
        // not reached, so the changes are still pending in their cursors.
        session_.folder.commit(batch, counters);
    } catch (...) {
        for (auto& [table, edit] : edits)
            table->forget();
        throw;
    }
    for (auto& [table, edit] : edits)
        table->committed(edit.rows(), edit.moment());
}

/// Tells the cursor that made a change that it is stored.
void Commit::settle(const Item& item, const std::string& stored) {
    CursorState& cursor = *item.cursor;
    // Copied before the entry is dropped, since `pending()` refers into it. A removed row has
    // nothing left to wait for.
    PendingRow rest = item.removes ? PendingRow{} : item.pending();
    cursor.pending.drop(item.record);
    // With fields 1 and 4 pending and only 4 committed, field 1 stays and is entered again under
    // the stored number.
    std::erase_if(rest.fields, [&item](const auto& change) { return item.fields.contains(change.first); });
    rest.stored = stored;
    cursor.pending.edit(item.stored_as, stored, [&rest](PendingRow& row) { row = std::move(rest); });
    if (item.record < 0)
        cursor.renumber(item.record, item.stored_as);
}

/// Brings the copies in all of this user's cursors up to date. They take only what was written: other
/// users' changes must not slip in unseen, or a later commit would write over them without a refusal.
void Commit::announce(const Item& item, const std::string& stored) {
    const Layout& layout = item.cursor->layout();
    for (CursorState* cursor : session_.cursors) {
        if (cursor->table != item.cursor->table)
            continue;
        if (cursor->pending.find(item.stored_as))
            cursor->pending.edit(item.stored_as, stored, [&stored](PendingRow& row) { row.stored = stored; });
        if (!cursor->on_row() || cursor->record != item.stored_as)
            continue;
        for (const std::size_t field : item.fields)
            layout.put(cursor->bytes, field, layout.bytes_of(stored, field));
        if (item.removes)
            cursor->bytes.front() = deleted_mark;
        // The other cursors leave the deleted row, while the one that removed it stays until it is
        // moved.
        if (item.removes && cursor != item.cursor)
            cursor->stand_off(Standing::in_gap);
    }
}

} // namespace ksw::tables
