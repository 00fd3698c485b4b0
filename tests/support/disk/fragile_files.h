// The system's real files, which can lose what this process has written and not synced, as a power cut
// would, while other processes work on the same files.
#pragma once

#include "support/disk/real_files.h"

#include <functional>
#include <map>
#include <random>

namespace ksw::testing {

class FragileFiles final : public RealFiles {
public:
    /// Puts back, on the real files, each write and shortening of this process since the file was last
    /// synced: each is kept, lost or torn (its second half lost), on its own, the latest first. Another
    /// process may write over what this one wrote once this one lets go of its locks, and the cut must not
    /// take that back; so it reaches only as far back as the latest exclusive lock that this process took.
    void cut_power(std::mt19937& random);

    std::unique_ptr<tables::File> open(const Path& file, tables::OpenMode mode) override;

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

    /// In the order they were made.
    std::vector<std::pair<Path, Before>> unsynced_;
};

} // namespace ksw::testing
