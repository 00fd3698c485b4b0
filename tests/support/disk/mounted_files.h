// The system's real files, seen as if a table of mounts of the test's own held them, so that a test can put
// a folder on a mount of any kind without mounting anything.
#pragma once

#include "platform/tables/file_system.h"

#include <string>

namespace ksw::testing {

class MountedFiles final : public tables::FileSystem {
public:
    using Path = std::filesystem::path;

    /// `table` as /proc/self/mountinfo prints it.
    explicit MountedFiles(std::string table) : table_(std::move(table)) {}

    std::unique_ptr<tables::File> open(const Path& file, tables::OpenMode mode) override {
        return real().open(file, mode);
    }
    bool exists(const Path& path) override { return real().exists(path); }
    bool is_link(const Path& path) override { return real().is_link(path); }
    Path real_path(const Path& path) override { return real().real_path(path); }
    std::optional<tables::FileIdentity> identity(const Path& file) override { return real().identity(file); }
    std::vector<Path> list(const Path& folder) override { return real().list(folder); }
    void rename(const Path& from, const Path& to) override { real().rename(from, to); }
    void remove(const Path& file) override { real().remove(file); }
    void create_folder(const Path& folder) override { real().create_folder(folder); }
    void sync_folder(const Path& folder) override { real().sync_folder(folder); }
    std::string mount_table() override { return table_; }

private:
    static tables::FileSystem& real() { return tables::system_files(); }

    std::string table_;
};

/// A line of /proc/self/mountinfo that mounts `point` as `kind` from `source`, with those options.
inline std::string mount_line(const std::filesystem::path& point, const std::string& kind,
                              const std::string& source = "share", const std::string& options = "rw") {
    std::string escaped;
    for (const char c : point.string())
        escaped += c == ' ' ? std::string("\\040") : std::string(1, c);
    return "99 1 0:99 / " + escaped + " rw,relatime shared:9 - " + kind + " " + source + " " + options + "\n";
}

} // namespace ksw::testing
