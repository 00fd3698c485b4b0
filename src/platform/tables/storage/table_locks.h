// One user's locks on one table. They lie on bytes far beyond the rows, which therefore stay readable.
#pragma once

#include "platform/tables/file_system.h"
#include "platform/tables/row.h"

#include <set>

namespace ksw::tables {

/// An owner is any address that tells one of the user's cursors from the others. The whole table is taken,
/// by a lock or an open, only under the folder's write lock: on Windows a lock is lost for a moment while
/// it is made exclusive.
class TableLocks {
public:
    /// In place of a record number.
    static constexpr RecordNumber whole_table = 0;

    explicit TableLocks(File& file) : file_(&file) {}

    /// Every user of a table holds its door, shared or exclusively. Throws `InUse` when that is refused.
    static void take_door(File& file, LockKind kind);
    void open_exclusively(const void* owner);
    /// Gives up all that the owner holds.
    void close(const void* owner) noexcept;

    /// A row that is only appended, with its negative number, is locked without asking the system.
    bool try_lock(const void* owner, RecordNumber record);
    bool holds(const void* owner, RecordNumber record) const;
    void unlock(const void* owner, RecordNumber record) noexcept;
    void unlock_all(const void* owner) noexcept;
    /// For a file that took the place of the one before under the table's name: takes its door, and the
    /// locks held on the one before, whose holders meet nobody there now. A lock that another user has taken
    /// on the new file meanwhile is given up, so that a commit takes it again or is refused. Throws `InUse`
    /// when the door is refused, and then keeps the file that it had.
    void move_to(File& file);

private:
    bool is_held(RecordNumber record) const;
    bool holds_rows() const;
    void relax() noexcept;

    File* file_;
    std::set<std::pair<RecordNumber, const void*>> held_;
    std::set<const void*> exclusive_owners_;
    std::optional<LockKind> table_lock_;
};

} // namespace ksw::tables
