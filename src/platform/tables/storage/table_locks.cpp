// A table lock is one byte, which the holder of any row lock shares. One range over all the rows' bytes
// would not do: POSIX would merge it with the user's own row locks, and Windows would refuse it.
#include "platform/tables/storage/table_locks.h"

#include "platform/tables/format/file_access.h"

namespace ksw::tables {
namespace {

constexpr ByteRange door{0x7FFF'FFFF};
constexpr ByteRange table_byte{0x7FFF'FFFE};

// Record 1 lies at 0x7FFF'FFFD, and later rows run downwards from there. Only positive numbers may
// come here: 0 would give the table's own byte, and -1 the door.
ByteRange row_byte(RecordNumber record) {
    return {table_byte.offset - static_cast<std::uint64_t>(record)};
}

bool weaken(File& file, ByteRange range) noexcept {
    try {
        return file.try_lock(range, LockKind::shared);
    } catch (const Error&) {
        return false; // The stronger lock stays until the table is closed, which harms no data.
    }
}

} // namespace

void TableLocks::take_door(File& file, LockKind kind) {
    if (!file.try_lock(door, kind))
        throw InUse(utf8(file.path()) + " is in use by another user.");
}

// Only the first owner asks the system; later ones join the exclusive door already held. A refusal
// throws before the owner is entered.
void TableLocks::open_exclusively(const void* owner) {
    if (exclusive_owners_.empty())
        take_door(*file_, LockKind::exclusive);
    exclusive_owners_.insert(owner);
}

void TableLocks::close(const void* owner) noexcept {
    unlock_all(owner);
    if (exclusive_owners_.erase(owner) > 0 && exclusive_owners_.empty())
        weaken(*file_, door);
}

bool TableLocks::try_lock(const void* owner, RecordNumber record) {
    if (record >= 0 && !is_held(record)) {
        const LockKind kind = record == whole_table ? LockKind::exclusive : LockKind::shared;
        // A row is content with the table byte in either kind, while the whole table asks even
        // when it is held shared, to make it exclusive.
        if (!table_lock_ || record == whole_table) {
            if (!file_->try_lock(table_byte, kind))
                return false;
            table_lock_ = kind;
        }
        bool taken = false;
        try {
            taken = record == whole_table || file_->try_lock(row_byte(record), LockKind::exclusive);
        } catch (const Error&) {
            // Gives back the table byte if it was taken just for this row; other rows still held
            // keep it.
            relax();
            throw;
        }
        if (!taken) {
            relax();
            return false;
        }
    }
    held_.emplace(record, owner);
    return true;
}

bool TableLocks::holds(const void* owner, RecordNumber record) const {
    return held_.contains({record, owner});
}

void TableLocks::unlock(const void* owner, RecordNumber record) noexcept {
    if (held_.erase({record, owner}) == 0)
        return;
    // Another cursor of this user may still hold the row, and its byte must then stay locked.
    if (record > 0 && !is_held(record))
        file_->unlock(row_byte(record));
    relax();
}

void TableLocks::unlock_all(const void* owner) noexcept {
    for (auto next = held_.begin(); next != held_.end();) {
        // Copied and stepped past first, since `unlock` erases this entry.
        const auto [record, holder] = *next++;
        if (holder == owner)
            unlock(owner, record);
    }
}

void TableLocks::move_to(File& file) {
    // Comes before anything changes, so that a throw leaves the old file and its locks in place.
    take_door(file, exclusive_owners_.empty() ? LockKind::shared : LockKind::exclusive);
    file_ = &file;
    if (table_lock_ && !file.try_lock(table_byte, *table_lock_)) {
        held_.clear();
        table_lock_.reset();
        return;
    }
    // Appended rows, with negative numbers, have no byte to take and stay held.
    std::erase_if(held_, [&file](const auto& lock) {
        return lock.first > 0 && !file.try_lock(row_byte(lock.first), LockKind::exclusive);
    });
    relax();
}

bool TableLocks::is_held(RecordNumber record) const {
    // Sorted by record first, so this finds an entry of the record whoever owns it.
    const auto found = held_.lower_bound({record, nullptr});
    return found != held_.end() && found->first == record;
}

bool TableLocks::holds_rows() const {
    // The last entry has the largest number: {-2, 0, 5} holds a row, {-2, 0} none.
    return !held_.empty() && held_.rbegin()->first > 0;
}

// Brings the table byte down to what `held_` still needs, so it must run after an entry is erased.
// With row 5 left after the whole table is given up, exclusive becomes shared, and other users can
// lock rows again.
void TableLocks::relax() noexcept {
    if (!table_lock_ || is_held(whole_table))
        return;
    if (!holds_rows()) {
        file_->unlock(table_byte);
        table_lock_.reset();
    } else if (table_lock_ == LockKind::exclusive && weaken(*file_, table_byte)) {
        table_lock_ = LockKind::shared;
    }
}

} // namespace ksw::tables
