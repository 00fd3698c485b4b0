// The real files, for `Start::files`: every call is counted, and writes can be made to fail.
#pragma once

#include "platform/tables/file_system.h"

#include <functional>

namespace ksw::testing {

// Passes file system calls on to the system and counts them on the way. `open` returns a wrapped
// file that adds its own calls to the same counters, so opening a file, writing once and syncing
// once makes three calls and one sync. A test reads the counters, or sets the other two fields to
// interfere with writes.
class WatchedFiles final : public tables::FileSystem {
public:
    using Path = std::filesystem::path;

    std::unique_ptr<tables::File> open(const Path& file, tables::OpenMode mode) override;
    bool exists(const Path& path) override { return counted().exists(path); }
    bool is_folder(const Path& path) override { return counted().is_folder(path); }
    bool is_link(const Path& path) override { return counted().is_link(path); }
    Path real_path(const Path& path) override { return counted().real_path(path); }
    std::optional<tables::FileIdentity> identity(const Path& file) override {
        return counted().identity(file);
    }
    std::vector<Path> list(const Path& folder) override { return counted().list(folder); }
    void rename(const Path& from, const Path& to) override { counted().rename(from, to); }
    void remove(const Path& file) override { counted().remove(file); }
    void create_folder(const Path& folder) override { counted().create_folder(folder); }
    void sync_folder(const Path& folder) override { counted().sync_folder(folder); }

    std::int64_t calls = 0;
    std::int64_t syncs = 0; ///< Of files; they are among the calls too.
    // Only writes to open files are refused; truncating, syncing and creating folders still go
    // through.
    bool disk_is_full = false;
    // May stay empty. An exception thrown from it stops the write.
    std::function<void()> before_write;

private:
    // Counts before passing the call on, so one that fails is counted too.
    tables::FileSystem& counted() { return ++calls, tables::system_files(); }
};

} // namespace ksw::testing
