// The system's real files behind a file system of a test's own, which overrides only the calls that it
// watches or changes.
#pragma once

#include "platform/tables/file_system.h"

namespace ksw::testing {

// Passes each call it overrides on to the system's own files and keeps no state, so that a derived
// file system replaces single calls and inherits the others. `FragileFiles` does so with `open`,
// and `MountedFiles` with `mount_table`.
class RealFiles : public tables::FileSystem {
public:
    using Path = std::filesystem::path;

    std::unique_ptr<tables::File> open(const Path& file, tables::OpenMode mode) override {
        return real().open(file, mode);
    }
    bool exists(const Path& path) override { return real().exists(path); }
    bool is_folder(const Path& path) override { return real().is_folder(path); }
    bool is_link(const Path& path) override { return real().is_link(path); }
    Path real_path(const Path& path) override { return real().real_path(path); }
    std::optional<tables::FileIdentity> identity(const Path& file) override { return real().identity(file); }
    std::vector<Path> list(const Path& folder) override { return real().list(folder); }
    void rename(const Path& from, const Path& to) override { real().rename(from, to); }
    void remove(const Path& file) override { real().remove(file); }
    void create_folder(const Path& folder) override { real().create_folder(folder); }
    void sync_folder(const Path& folder) override { real().sync_folder(folder); }
    std::string mount_table() override { return real().mount_table(); }

protected:
    // Lets an override reach the system's files directly, without coming back through the virtual
    // calls of its own object. The object is not owned here.
    static tables::FileSystem& real() { return tables::system_files(); }
};

} // namespace ksw::testing
