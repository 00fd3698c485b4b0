// Which mount holds a data folder, and whether the locks that a desk takes there reach the desks of other
// computers. A client that keeps its locks on its own computer lets two desks on two computers save over each
// other, since the journal's lock, and with it every save's all-or-nothing and every row lock, holds only
// among the desks of one computer; such a folder is refused when it is opened.
#pragma once

#include "platform/tables/outcome.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ksw::tables {

class FileSystem;

/// One line of the system's table of mounts.
struct Mount {
    std::string point;   ///< Where it is mounted, with the table's escapes (`\040` for a space) undone.
    std::string kind;    ///< "ext4", "cifs", "nfs4", "fuse.sshfs".
    std::string source;  ///< What is mounted: a disk, or a share as "//server/share".
    std::string options; ///< The mount's options and then its file system's, comma-separated.
    bool operator==(const Mount&) const = default;
};

/// The mounts of a table as `/proc/self/mountinfo` or `/proc/mounts` prints it, in its order, later mounts
/// over earlier ones. A line of neither shape is passed over.
std::vector<Mount> read_mount_table(std::string_view table);

/// The mount whose point is the deepest that holds `real_path`, an absolute path with its links followed;
/// of two on the same point the later, which covers the other. None when no mount holds it.
std::optional<Mount> mount_holding(const std::vector<Mount>& mounts, const std::filesystem::path& real_path);

enum class LockReach {
    computers,     ///< A local disk, or a network client that passes its locks to the server.
    this_computer, ///< A client that keeps its locks on its own computer, so other computers never meet them.
    untried,       ///< A kind that Kestrowe has not been tried on.
};

struct MountReach {
    LockReach reach = LockReach::computers;
    /// The kind in a message's words: "fuse.sshfs", "cifs with nobrl", "nfs4 with local_lock=all".
    std::string described{};
};
MountReach lock_reach(const Mount& mount);

/// The mount that holds the folder (or, for one not made yet, the place where it would be) and the reach
/// of its locks. Everything reaches where the file system has no table of mounts to read (Windows, a
/// simulated disk).
MountReach folder_mount(FileSystem& files, const std::filesystem::path& folder);

/// A folder whose mount keeps its locks on one computer. `folder()` is its path in UTF-8.
class LocksStayLocal : public Error {
public:
    LocksStayLocal(std::string folder, const std::string& what) : Error(what), folder_(std::move(folder)) {}
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

/// For tests alone, which run many desks on one computer: set to 1, it lets a folder be opened on a mount
/// that keeps its locks on this computer. Never offered to users.
inline constexpr std::string_view one_computer_variable = "KESTROWE_TEST_ONE_COMPUTER";

/// Throws `LocksStayLocal`, naming the folder, the kind of its mount, what could happen and the cure, when
/// the folder's mount keeps its locks on one computer, unless `one_computer_variable` is set to 1.
void require_locks_between_computers(FileSystem& files, const std::filesystem::path& folder);
/// The same, on the operating system's files.
void require_locks_between_computers(const std::filesystem::path& folder);

/// The sentence for a folder on a mount of a kind that Kestrowe has not been tried on, with its cure.
std::string untried_mount_text(const std::filesystem::path& folder, const MountReach& mount);

} // namespace ksw::tables
