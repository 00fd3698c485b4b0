// A file system in memory that knows what has been synced, and so what a power cut could leave.
#pragma once

#include "platform/tables/file_system.h"

#include <functional>
#include <map>
#include <optional>
#include <random>

namespace ksw::testing {

class SimulatedDisk final : public tables::FileSystem {
public:
    using Path = std::filesystem::path;
    enum class Call { look, lock, change, sync };

    SimulatedDisk() = default;
    /// As a kill of every program would leave it: no locks, and what was unsynced still unsynced.
    SimulatedDisk(const SimulatedDisk& other);
    SimulatedDisk& operator=(const SimulatedDisk&) = delete;

    /// Keeps, loses or tears each unsynced write and each unsynced change of a name, each on its own.
    /// No file may be open.
    void cut_power(std::mt19937& random);

    std::string& contents(const Path& file) { return names_.at(file)->bytes; }

    std::unique_ptr<tables::File> open(const Path& file, tables::OpenMode mode) override;
    bool exists(const Path& path) override;
    /// The simulated disk has no links.
    /// Its folders are the names without an extension, as `exists` has them.
    bool is_folder(const Path& path) override { return !path.has_extension(); }
    bool is_link(const Path&) override { return false; }
    Path real_path(const Path& path) override { return path; }
    std::optional<tables::FileIdentity> identity(const Path& file) override;
    std::vector<Path> list(const Path& folder) override;
    void rename(const Path& from, const Path& to) override;
    void remove(const Path& file) override;
    void create_folder(const Path& folder) override;
    void sync_folder(const Path& folder) override;

    /// Comes before every call but an unlock, and returns whether it shall fail. A failed write leaves
    /// its first half.
    std::function<bool(Call)> fails;
    /// The bytes by which the files may still grow.
    std::uint64_t free_space = UINT64_MAX;
    bool read_only = false;
    /// Like a disk that lies about its cache.
    bool ignores_sync = false;
    std::int64_t calls = 0;

private:
    class Handle;
    struct Write {
        std::uint64_t offset;
        std::optional<std::string> bytes; ///< None for cutting the file off there.

        void apply_to(std::string& file) const;
    };
    struct Lock {
        const Handle* owner;
        tables::ByteRange range;
        tables::LockKind kind;
    };
    struct Inode {
        std::string bytes;
        std::string synced;
        std::vector<Write> unsynced;
        std::vector<Lock> locks;
    };
    /// In a change, a null inode takes the name away.
    using Names = std::map<Path, std::shared_ptr<Inode>>;

    /// An inode is told by its address, which no other has while it lives.
    static tables::FileIdentity identity_of(const Inode& inode) {
        return {0, reinterpret_cast<std::uintptr_t>(&inode)};
    }
    void enter(Call call, const Path& path);
    void change_names(Names change);
    static void apply(const Names& change, Names& names);

    Names names_;
    Names synced_names_;
    std::vector<Names> unsynced_names_;
};

} // namespace ksw::testing
