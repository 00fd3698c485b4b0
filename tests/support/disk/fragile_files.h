// The system's real files, which can lose what this process has written and not synced, as a power cut
// would, while other processes work on the same files.
#pragma once

#include "platform/tables/file_system.h"

#include <functional>
#include <map>
#include <random>

namespace ksw::testing {

class FragileFiles final : public tables::FileSystem {
public:
    using Path = std::filesystem::path;

    /// Puts back, on the real files, each write and shortening of this process since the file was last
    /// synced: each is kept, lost or torn (its second half lost), on its own, the latest first. Another
    /// process may write over what this one wrote once this one lets go of its locks, and the cut must not
    /// take that back; so it reaches only as far back as the latest exclusive lock that this process took.
    void cut_power(std::mt19937& random);

    std::unique_ptr<tables::File> open(const Path& file, tables::OpenMode mode) override;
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

    /// Comes before every write, and may end the process.
    std::function<void()> before_write;
    /// Like a disk that lies about its cache: a sync keeps nothing from a cut.
    bool ignores_sync = false;

private:
    friend class FragileFile;
    /// What stood in a file before a change: the bytes from `offset` and the file's size.
    struct Before {
        std::uint64_t offset;
        std::string bytes;
        std::uint64_t size;
        std::uint64_t changed_length;
    };
    static tables::FileSystem& real() { return tables::system_files(); }

    /// In the order they were made.
    std::vector<std::pair<Path, Before>> unsynced_;
};

} // namespace ksw::testing
