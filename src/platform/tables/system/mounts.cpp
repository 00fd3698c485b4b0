// Reading the system's table of mounts, and telling the mounts whose locks stay on one computer.
#include "platform/tables/mounts.h"

#include "platform/tables/file_system.h"
#include "platform/tables/format/file_access.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace ksw::tables {
namespace {

namespace fs = std::filesystem;

// Runs of separators give no empty words: "a  b" split at spaces gives "a" and "b". The words are
// views into the line, so its text must outlive them.
std::vector<std::string_view> words_of(std::string_view line, char separator) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        // Without a further separator find returns npos, which is cut to the line's length, so the
        // last word is taken whole.
        const std::size_t end = std::min(line.find(separator), line.size());
        if (end > 0)
            words.push_back(line.substr(0, end));
        // After the last word there is no separator to skip, and end + 1 would pass the end of the
        // line.
        line.remove_prefix(std::min(end + 1, line.size()));
    }
    return words;
}

bool is_octal(char c) {
    return c >= '0' && c <= '7';
}

/// The table writes a space, a tab, a line's end and a backslash in a name as three octal digits.
std::string unescaped(std::string_view word) {
    std::string plain;
    for (std::size_t at = 0; at < word.size(); ++at) {
        // Only a backslash with three octal digits after it is decoded, as \040 to 0 * 64 + 4 * 8
        // + 0 = 32, a space. Anything else is copied as it stands.
        if (word[at] == '\\' && at + 3 < word.size() && is_octal(word[at + 1]) && is_octal(word[at + 2]) &&
            is_octal(word[at + 3])) {
            plain += static_cast<char>((word[at + 1] - '0') * 64 + (word[at + 2] - '0') * 8 +
                                       (word[at + 3] - '0'));
            // The digits are skipped, so a backslash that was itself decoded from \134 is never
            // read as the start of another escape.
            at += 3;
        } else {
            plain += word[at];
        }
    }
    return plain;
}

// An empty side adds no comma: "rw" and "rw,nobrl" give "rw,rw,nobrl", but "rw" and nothing give
// "rw".
std::string joined(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty())
        return std::string(first.empty() ? second : first);
    return std::string(first) + ',' + std::string(second);
}

/// `mountinfo`: id, parent, device, root, point, options, optional fields, "-", kind, source, its options.
std::optional<Mount> mountinfo_line(const std::vector<std::string_view>& words) {
    // The number of optional fields varies, so kind and source are counted from the dash. In "36
    // 35 98:0 / /mnt rw master:1 - ext4 /dev/sda1 rw" the dash is word 7, the kind word 8 and the
    // source word 9. At least six words must come before the dash and two after it.
    const auto dash = std::find(words.begin(), words.end(), "-");
    if (words.size() < 6 || dash == words.end() || dash - words.begin() < 6 || words.end() - dash < 3)
        return std::nullopt;
    // Names are decoded only after the line was split, or a space within a name would cut it in
    // two. Both lists of options are kept, since lock_reach may find what it looks for in either.
    return Mount{.point = unescaped(words[4]),
                 .kind = unescaped(dash[1]),
                 .source = unescaped(dash[2]),
                 .options = joined(words[5], words.end() - dash > 3 ? dash[3] : std::string_view{})};
}

/// `mounts`: source, point, kind, options, and two numbers.
std::optional<Mount> mounts_line(const std::vector<std::string_view>& words) {
    // An entry whose point is not an absolute path holds no folder, and is dropped.
    if (words.size() < 4 || !words[1].starts_with('/'))
        return std::nullopt;
    return Mount{.point = unescaped(words[1]),
                 .kind = unescaped(words[2]),
                 .source = unescaped(words[0]),
                 .options = std::string(words[3])};
}

// Compares whole options, value included: "local_lock=none" does not count as "local_lock=all".
bool has_option(const Mount& mount, std::string_view option) {
    const std::vector<std::string_view> options = words_of(mount.options, ',');
    return std::find(options.begin(), options.end(), option) != options.end();
}

/// Kinds whose files lie on this computer's own disks or memory, where every desk that reaches them is a
/// desk of this computer, and the kernel's locks are everybody's.
constexpr std::array local_kinds{"ext2",  "ext3",  "ext4",    "xfs",      "btrfs",   "f2fs",    "jfs",
                                 "zfs",   "tmpfs", "ramfs",   "overlay",  "vfat",    "exfat",   "ntfs",
                                 "ntfs3", "hfs",   "hfsplus", "reiserfs", "fuseblk", "bcachefs"};

// Only the exact value "1" lifts the refusal; an unset variable or a word such as "true" leaves it
// in force.
bool one_computer_allowed() {
    const char* value = std::getenv(std::string(one_computer_variable).c_str());
    return value != nullptr && std::string_view(value) == "1";
}

std::string quoted(std::string_view text) {
    return '`' + std::string(text) + '`';
}

} // namespace

// The format is chosen for each line by whether it has a lone "-" among its words. A line that
// fits neither format is skipped without an error, and the order of the table is kept, which
// mount_holding relies on.
std::vector<Mount> read_mount_table(std::string_view table) {
    std::vector<Mount> mounts;
    for (const std::string_view line : words_of(table, '\n')) {
        const std::vector<std::string_view> words = words_of(line, ' ');
        const bool mountinfo = std::find(words.begin(), words.end(), "-") != words.end();
        if (std::optional<Mount> mount = mountinfo ? mountinfo_line(words) : mounts_line(words))
            mounts.push_back(std::move(*mount));
    }
    return mounts;
}

// The comparison is of text alone, so links must be resolved in real_path beforehand. The result
// is a copy, independent of the list.
std::optional<Mount> mount_holding(const std::vector<Mount>& mounts, const fs::path& real_path) {
    const std::string place = real_path.lexically_normal().generic_string();
    const Mount* deepest = nullptr;
    std::size_t deepest_length = 0;
    for (const Mount& mount : mounts) {
        std::string point = mount.point;
        // Trailing slashes go, so that lengths compare fairly and the slash added below is the
        // only one; the root keeps its own. With that slash, "/data" holds "/data/x" but not
        // "/database".
        while (point.size() > 1 && point.ends_with('/'))
            point.pop_back();
        // Of two points that hold the place, one holds the other, so the longer is the deeper.
        const bool holds = point == "/" || place == point || place.starts_with(point + '/');
        // On equal length the later entry wins, because a mount made over the same point hides the
        // earlier one.
        if (point.starts_with('/') && holds && (deepest == nullptr || point.size() >= deepest_length)) {
            deepest = &mount;
            deepest_length = point.size();
        }
    }
    return deepest == nullptr ? std::nullopt : std::optional<Mount>(*deepest);
}

// Judges by the kind first, and by options only for network mounts. The description returned goes
// into the messages below, with the deciding option if there was one, as in "cifs with nobrl".
MountReach lock_reach(const Mount& mount) {
    const std::string& kind = mount.kind;
    // The dot matters: "fuse.sshfs" is caught here, while "fuseblk" goes on to the list of local
    // kinds.
    if (kind == "fuse" || kind.starts_with("fuse."))
        return {LockReach::this_computer, kind};
    if (kind == "cifs" || kind == "smb3")
        return has_option(mount, "nobrl") ? MountReach{LockReach::this_computer, kind + " with nobrl"}
                                          : MountReach{LockReach::computers, kind};
    if (kind == "nfs" || kind == "nfs4") {
        // Any one of these keeps byte-range locks on the client. "local_lock=flock" is not among
        // them, and such a mount counts as reaching other computers.
        for (const std::string_view option : {"nolock", "local_lock=all", "local_lock=posix"}) {
            if (has_option(mount, option))
                return {LockReach::this_computer, kind + " with " + std::string(option)};
        }
        return {LockReach::computers, kind};
    }
    if (std::find(local_kinds.begin(), local_kinds.end(), kind) != local_kinds.end())
        return {LockReach::computers, kind};
    // An unknown kind is reported as untried, which require_locks_between_computers lets pass.
    return {LockReach::untried, kind};
}

// A default MountReach is the answer both when there is no table to read and when no mount in it
// holds the folder.
MountReach folder_mount(FileSystem& files, const fs::path& folder) {
    const std::string table = files.mount_table();
    if (table.empty())
        return {};
    const std::optional<Mount> mount = mount_holding(read_mount_table(table), files.real_path(folder));
    return mount ? lock_reach(*mount) : MountReach{};
}

// Throws only when the locks are known to stay on this computer and the environment variable does
// not allow that. The variable is read last, so it plays no part for other mounts.
void require_locks_between_computers(FileSystem& files, const fs::path& folder) {
    const MountReach mount = folder_mount(files, folder);
    if (mount.reach != LockReach::this_computer || one_computer_allowed())
        return;
    const std::string name = utf8(folder);
    throw LocksStayLocal(name, "The data folder " + name + " is on a mount of the kind " + mount.described +
                                   ", which keeps its locks on this computer, so two desks on two computers "
                                   "could write over each other's saves: mount the share with the system's "
                                   "SMB client, " +
                                   quoted("mount -t cifs") + ", without " + quoted("nobrl") +
                                   ", and open the folder there.");
}

void require_locks_between_computers(const fs::path& folder) {
    require_locks_between_computers(system_files(), folder);
}

// Only builds the text, for a mount that lock_reach called untried; showing it is left to the
// caller.
std::string untried_mount_text(const fs::path& folder, const MountReach& mount) {
    return "The data folder " + utf8(folder) + " is on a mount of the kind " + mount.described +
           ", on which Kestrowe has not been tried: whether its locks reach the desks of other computers is "
           "not known. If desks on other computers open it, mount the share with the system's SMB client, " +
           quoted("mount -t cifs") + ", without " + quoted("nobrl") + ", and open the folder there.";
}

} // namespace ksw::tables
