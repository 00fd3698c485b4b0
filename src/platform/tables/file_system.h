// The one narrow way by which the engine reaches files, so that tests can count, fail and tear it.
// Every failure throws `Error`, naming the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ksw::tables {

enum class LockKind { shared, exclusive };

struct ByteRange {
    std::uint64_t offset = 0;
    std::uint64_t length = 1;
};

/// What tells one file from every other on its disk, whatever its name: the device and inode on POSIX, the
/// volume's serial number and the file's index on Windows. Two handles on one file give equal ones.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

/// Closing a file releases its locks. Two handles on one file are strangers, even within a process.
class File {
public:
    explicit File(std::filesystem::path path) : path_(std::move(path)) {}
    virtual ~File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Returns the number of bytes read, which falls short only at the end of the file.
    virtual std::size_t read(std::uint64_t offset, std::span<char> buffer) = 0;
    virtual void write(std::uint64_t offset, std::string_view bytes) = 0;
    virtual std::uint64_t size() = 0;
    virtual void truncate(std::uint64_t size) = 0;
    /// Returns once all that was written would survive a power cut.
    virtual void sync() = 0;

    /// Never waits. Asking again for a range that is held changes its kind; a refusal keeps the old one.
    /// The ranges that one handle holds must not otherwise overlap.
    virtual bool try_lock(ByteRange range, LockKind kind) = 0;
    virtual void unlock(ByteRange range) noexcept = 0;

    /// Which file this handle reaches, though its name may since have been given to another or to none.
    virtual FileIdentity identity() = 0;
    /// Where the file that this handle reaches really lies, every link resolved; nothing where the system
    /// cannot say by the handle alone.
    virtual std::optional<std::filesystem::path> real_place() { return std::nullopt; }

private:
    std::filesystem::path path_;
};

enum class OpenMode {
    read,
    update,
    create, ///< As `update`, and makes an empty file when there is none.
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::unique_ptr<File> open(const std::filesystem::path& file, OpenMode mode) = 0;
    /// Makes a new, empty file of that name, opened as `update`, and never opens one that was there: whatever
    /// stands in its place other than a folder (a file, a link, a second name of another file) is removed
    /// as itself first, so that nothing it leads to is written. For the files that a job builds aside.
    virtual std::unique_ptr<File> create_new(const std::filesystem::path& file) {
        remove(file);
        return open(file, OpenMode::create);
    }
    virtual bool exists(const std::filesystem::path& path) = 0;
    /// Whether the name leads to a folder, through whatever links lie on its way. The system's own files
    /// answer for a file system that does not say.
    virtual bool is_folder(const std::filesystem::path& path);
    /// Whether the name is a symbolic link, or another kind of redirection, whatever it leads to.
    virtual bool is_link(const std::filesystem::path& path) = 0;
    /// The absolute path with every link in it followed, as far as it leads: a link that leads to nothing
    /// yet gives the place where its target would be.
    virtual std::filesystem::path real_path(const std::filesystem::path& path) = 0;
    /// Which file has that name now; none when there is none.
    virtual std::optional<FileIdentity> identity(const std::filesystem::path& file) = 0;
    /// The bare names in a folder; none when it is missing.
    virtual std::vector<std::filesystem::path> list(const std::filesystem::path& folder) = 0;
    /// Replaces `to` in one step. `from` is moved as the file that it names, never through a link.
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// A file that is missing already is no failure.
    virtual void remove(const std::filesystem::path& file) = 0;
    virtual void create_folder(const std::filesystem::path& folder) = 0;
    /// Makes the creations, renamings and removals in a folder survive a power cut.
    virtual void sync_folder(const std::filesystem::path& folder) = 0;
    /// The system's table of mounts, as `/proc/self/mountinfo` prints it (`mounts.h` reads it); empty where
    /// there is none to read, as on Windows or a simulated disk.
    virtual std::string mount_table() { return {}; }
};

/// For a file of the folder that another library opens, which would wait for ever on a named pipe in its
/// place: throws `FileFault`, naming it as "not a regular file" with its cure, unless the name leads to a
/// regular file or to nothing.
void require_regular_file(const std::filesystem::path& file);

/// The operating system's files. It has no state, so any number of threads may share it.
FileSystem& system_files();

} // namespace ksw::tables
