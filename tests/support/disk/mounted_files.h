// The system's real files, seen as if a table of mounts of the test's own held them, so that a test can put
// a folder on a mount of any kind without mounting anything.
#pragma once

#include "support/disk/real_files.h"

#include <string>

namespace ksw::testing {

class MountedFiles final : public RealFiles {
public:
    /// `table` as /proc/self/mountinfo prints it.
    explicit MountedFiles(std::string table) : table_(std::move(table)) {}

    std::string mount_table() override { return table_; }

private:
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
