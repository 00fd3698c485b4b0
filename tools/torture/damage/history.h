// A past for the undamaged folder: some dozens of commits over several of its tables, each file as it stood
// after each of them, and the journal as a desk left it that died at each one's moment.
#pragma once

#include "torture/damage/folder_map.h"

#include <QTemporaryDir>

namespace ksw::tools {

/// One file as it stood at an earlier moment, or as it stands in another folder.
struct Version {
    /// Under the folder.
    std::filesystem::path name;
    FileKind kind = FileKind::table;
    /// The commits of the workload before it; for an unfinished journal, the one under way.
    int commit = 0;
    /// A journal whose commit was written and synced, but not yet done or marked finished.
    bool unfinished = false;
    /// Of another folder, with other clients.
    bool elsewhere = false;
    /// Where its bytes are kept.
    std::filesystem::path stored;
};

class History {
public:
    /// Commits `commits` times to the tables of `folder`, which nobody else may be using, and keeps every
    /// file that differs from how it ends. The same folder and seed always give the same commits.
    History(const std::filesystem::path& folder, unsigned seed, int commits, bool elsewhere = false);

    const std::vector<Version>& versions() const { return versions_; }

private:
    void keep(const std::filesystem::path& file, FileKind kind, int commit, bool unfinished);

    const std::filesystem::path folder_;
    const bool elsewhere_;
    QTemporaryDir store_;
    std::vector<Version> versions_;
    /// What each file held when it was last kept.
    std::map<std::filesystem::path, std::string> last_;
    std::string last_unfinished_;
};

} // namespace ksw::tools
