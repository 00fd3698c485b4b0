// One user's connection to a data folder: it opens tables, and makes commits atomic and durable.
#pragma once

#include "platform/tables/cursor.h"

#include <chrono>
#include <filesystem>

namespace ksw::tables {

class FileSystem;
struct MountReach;
struct Session;

enum class Access { shared, exclusive, read_only };

/// What a commit takes from one cursor: everything pending, one row, or some fields of one row.
struct Changes {
    Changes(Cursor& from) : cursor(&from) {}
    /// The cursor's current row; nothing when it has none.
    static Changes row(Cursor& from, FieldNames fields = {});

    Cursor* cursor;
    std::optional<RecordNumber> record;
    FieldNames fields;
};

/// Not thread-safe. Two of them on one folder, in one process or two, are two users.
///
/// A table is named by its path under the folder, without the extension and without regard to case:
/// "notes", "closed/notes". A name with an extension of its own ("notes.new") is that very file.
/// All users must reach a table from the same folder, since its lock and journal are that folder's.
class Database {
public:
    /// Touches no file yet. `files` must outlive the database.
    explicit Database(std::filesystem::path folder);
    Database(std::filesystem::path folder, FileSystem& files);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::filesystem::path& folder() const;
    /// The kind of the mount that holds the folder, and how far the locks taken there reach (`mounts.h`).
    /// The first lock refuses a folder whose locks stay on this computer.
    MountReach mount() const;
    bool exists(std::string_view table) const;
    /// A cursor on the first row in that order. Opening a table that this user has open already costs no
    /// file call but the read of that row. Throws `InUse` when another user's access excludes this one.
    Cursor open(std::string_view table, std::string_view order = {}, Access access = Access::shared);

    /// Stores all of the changes or none, whichever tables they are in, and returns once they would
    /// survive a power cut. Only changed fields are written. After a refusal or an exception nothing is
    /// stored and everything is still pending.
    Outcome commit(const std::vector<Changes>& changes);

    /// Holds the folder's lock while it lives. They nest; a commit is allowed under either kind.
    /// Never keep one while waiting for the user.
    class [[nodiscard]] Lock {
    public:
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        friend class Database;
        Lock(Database& database, bool exclusive);

        Database& database_;
        bool exclusive_;
    };
    /// Makes a batch of moves cheap and consistent. Without it every move locks for itself.
    Lock lock_for_reading();
    /// Nobody else commits meanwhile, so what is read now still holds at the commit: for taking the next
    /// free key, or adding to a memo as it is stored.
    Lock lock_for_writing();

    /// How often a refused row or table lock is tried again, a few milliseconds apart.
    void set_retries(int retries);
    int retries() const;
    /// Whether reading an index checks what a damaged one would break: on unless turned off, which only the
    /// damage sweep does, to show that it would see what the checks catch.
    void set_read_checks(bool on);
    bool read_checks() const;
    /// How long this user trusts that the files it has open are the ones under their names, where nobody
    /// saves: at its first read after that, each open table looks at its files again, so that a folder or a
    /// table put back from a copy is seen. One second unless set.
    void set_look_interval(std::chrono::milliseconds interval);
    /// The faults of the tables that this user has found out of step since it was last asked, as when a copy
    /// was put back over a table under it: each once, in the words of the open, and not one that a refused
    /// commit has named already. A table found so is read as it is, and takes no save until it is mended.
    [[nodiscard]] std::vector<Damaged> take_found_out_of_step();
    /// Releases every row and table lock of this user.
    void unlock_all();

private:
    friend struct Session;

    std::shared_ptr<Session> session_;
};

} // namespace ksw::tables
