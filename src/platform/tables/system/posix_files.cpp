// The engine's operating-system calls on POSIX.
#ifndef _WIN32

#include "platform/tables/system/standard_files.h"

#include "platform/tables/format/file_access.h"
#include "platform/tables/system/file_kinds.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace ksw::tables {
namespace {

namespace fs = std::filesystem;

template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

FileIdentity identity_of(const struct stat& facts) {
    return {static_cast<std::uint64_t>(facts.st_dev), static_cast<std::uint64_t>(facts.st_ino)};
}

template <class Call>
auto checked(std::string_view action, const fs::path& file, Call call) {
    const auto result = uninterrupted(call);
    if (result < 0)
        fail_to(action, file, {errno, std::generic_category()});
    return result;
}

/// A named pipe or a device in a file's place would hold up the open, and then every read, for ever: so
/// the open never waits, and what is opened must be a file. Returns the handle, ready to read and write.
int open_regular(const fs::path& file, int flags) {
    const int handle = checked((flags & O_RDWR) != 0 ? "write to" : "open", file,
                               [&] { return ::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666); });
    struct stat facts {};
    const bool looked = ::fstat(handle, &facts) == 0;
    if (looked && S_ISREG(facts.st_mode) &&
        uninterrupted([&] { return ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK); }) == 0)
        return handle;
    const int reason = errno;
    ::close(handle);
    if (looked && !S_ISREG(facts.st_mode))
        throw not_a_file(file, kind_of(facts.st_mode));
    fail_to("open", file, {reason, std::generic_category()});
}

/// A folder opened to name its entries relative to it, so that each call meets the very folder.
struct OpenFolder {
    explicit OpenFolder(const fs::path& folder)
        : handle(checked("open", folder, [&] {
              return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
          })) {}
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder() { ::close(handle); }
    int handle;
};

/// For a file that a job built aside, which someone has replaced by a link or another file.
FileFault link_in_place(const fs::path& file) {
    return {utf8(file), std::make_error_code(std::errc::too_many_symbolic_link_levels),
            utf8(file) + " was replaced by a link or another file while Kestrowe built it; nothing was "
                         "written through it, and that name is removed. Try again."};
}

class PosixFile final : public File {
public:
    struct Made {};
    /// For a file just made, whose handle is ready.
    PosixFile(const fs::path& file, int handle, Made /*made*/) : File(file), handle_(handle) {}
    // A program that we start must not inherit the handle, or it would keep our locks alive.
    PosixFile(const fs::path& file, int flags) : File(file), handle_(open_regular(file, flags)) {}
    /// For a folder, whose entries are to be synced.
    PosixFile(const fs::path& folder, int flags, bool /*folder*/)
        : File(folder),
          handle_(checked("open", folder, [&] { return ::open(folder.c_str(), flags | O_CLOEXEC); })) {}
    ~PosixFile() override { ::close(handle_); }

    std::size_t read(std::uint64_t offset, std::span<char> buffer) override {
        std::size_t done = 0;
        while (done < buffer.size()) {
            const auto count = checked("read", path(), [&] {
                return ::pread(handle_, &buffer[done], buffer.size() - done,
                               static_cast<off_t>(offset + done));
            });
            if (count == 0)
                break;
            done += static_cast<std::size_t>(count);
        }
        return done;
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        for (std::size_t done = 0; done < bytes.size();) {
            done += static_cast<std::size_t>(checked("write to", path(), [&] {
                return ::pwrite(handle_, &bytes[done], bytes.size() - done,
                                static_cast<off_t>(offset + done));
            }));
        }
    }

    std::uint64_t size() override {
        struct stat facts {};
        checked("measure", path(), [&] { return ::fstat(handle_, &facts); });
        return static_cast<std::uint64_t>(facts.st_size);
    }

    void truncate(std::uint64_t size) override {
        checked("shorten", path(), [&] { return ::ftruncate(handle_, static_cast<off_t>(size)); });
    }

    void sync() override {
        checked("save", path(), [&] { return ::fdatasync(handle_); });
    }

    void sync_entries() {
        // Some network file systems cannot sync a folder, and answer so.
        checked("save", path(), [&] { return ::fsync(handle_) < 0 && errno != EINVAL ? -1 : 0; });
    }

    bool try_lock(ByteRange range, LockKind kind) override {
        if (set_lock(range, kind == LockKind::shared ? F_RDLCK : F_WRLCK))
            return true;
        if (errno != EAGAIN && errno != EACCES)
            fail_to("lock", path(), {errno, std::generic_category()});
        return false;
    }

    void unlock(ByteRange range) noexcept override { set_lock(range, F_UNLCK); }

    FileIdentity identity() override {
        struct stat facts {};
        checked("look at", path(), [&] { return ::fstat(handle_, &facts); });
        return identity_of(facts);
    }

    std::optional<fs::path> real_place() override {
#ifdef __linux__
        std::array<char, 4096> place{};
        const std::string proc = "/proc/self/fd/" + std::to_string(handle_);
        if (const ssize_t size = ::readlink(proc.c_str(), place.data(), place.size() - 1); size > 0)
            return fs::path(std::string(place.data(), static_cast<std::size_t>(size)));
#endif
        return std::nullopt;
    }

private:
    // These locks belong to the handle. The classic kind belongs to the process, which would let two users
    // in one process pass each other's locks, and lose them all when either closes the file.
    bool set_lock(ByteRange range, short type) const {
        struct flock request {};
        request.l_type = type;
        request.l_whence = SEEK_SET;
        request.l_start = static_cast<off_t>(range.offset);
        request.l_len = static_cast<off_t>(range.length);
        return uninterrupted([&] { return ::fcntl(handle_, F_OFD_SETLK, &request); }) == 0;
    }

    int handle_;
};

class PosixFiles final : public StandardFiles {
public:
    std::unique_ptr<File> open(const fs::path& file, OpenMode mode) override {
        const int access = mode == OpenMode::read ? O_RDONLY : O_RDWR;
        return std::make_unique<PosixFile>(file, access | (mode == OpenMode::create ? O_CREAT : 0));
    }

    std::optional<FileIdentity> identity(const fs::path& file) override {
        struct stat facts {};
        if (uninterrupted([&] { return ::stat(file.c_str(), &facts); }) == 0)
            return identity_of(facts);
        if (errno != ENOENT && errno != ENOTDIR)
            fail_to("look at", file, {errno, std::generic_category()});
        return std::nullopt;
    }

    std::unique_ptr<File> create_new(const fs::path& file) override {
        const OpenFolder parent(file.parent_path());
        const std::string name = file.filename().string();
        // Each try that meets a name removes it as itself; one that another process puts back at once, over
        // and over, wins in the end, and is named.
        for (int tries = 0; tries < 100; ++tries) {
            const int handle = uninterrupted([&] {
                return ::openat(parent.handle, name.c_str(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
            });
            if (handle >= 0) {
                struct stat facts {};
                // A second name given to it meanwhile would make our writes land in another's file too.
                if (::fstat(handle, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_nlink == 1 &&
                    uninterrupted([&] {
                        return ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
                    }) == 0)
                    return std::make_unique<PosixFile>(file, handle, PosixFile::Made{});
                ::close(handle);
                ::unlinkat(parent.handle, name.c_str(), 0);
                continue;
            }
            if (errno != EEXIST)
                fail_to("create", file, {errno, std::generic_category()});
            struct stat there {};
            if (::fstatat(parent.handle, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISDIR(there.st_mode))
                throw FileFault(utf8(file), std::make_error_code(std::errc::is_a_directory),
                                utf8(file) +
                                    " is a folder, where Kestrowe builds a file aside; remove the folder, "
                                    "and try again.");
            if (::unlinkat(parent.handle, name.c_str(), 0) != 0 && errno != ENOENT)
                fail_to("remove", file, {errno, std::generic_category()});
        }
        throw FileFault(utf8(file), std::make_error_code(std::errc::file_exists),
                        utf8(file) +
                            " was put back each time it was removed, by another program; nothing was " +
                            "written to it. Stop that program, and try again.");
    }

    void rename(const fs::path& from, const fs::path& to) override {
        const OpenFolder source(from.parent_path());
        const OpenFolder target(to.parent_path());
        const std::string from_name = from.filename().string(), to_name = to.filename().string();
        // The file is opened as itself, and its owner and mode set on the open file: through a name they
        // would reach whatever a link swapped in for it leads to.
        const int moved = uninterrupted([&] {
            return ::openat(source.handle, from_name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        });
        if (moved < 0 && errno == ELOOP) {
            ::unlinkat(source.handle, from_name.c_str(), 0);
            throw link_in_place(from);
        }
        if (moved < 0)
            fail_to_replace(from, to, {errno, std::generic_category()});
        struct stat facts {};
        const bool looked = ::fstat(moved, &facts) == 0;
        // A table that one desk has rebuilt must stay writable for the others. Not every file system or user
        // can pass these on, and that is no reason to fail.
        if (struct stat old{}; looked && S_ISREG(facts.st_mode) && facts.st_nlink == 1 &&
                               ::fstatat(target.handle, to_name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                               S_ISREG(old.st_mode)) {
            std::ignore = ::fchown(moved, static_cast<uid_t>(-1), old.st_gid);
            std::ignore = ::fchmod(moved, old.st_mode & ALLPERMS);
        }
        ::close(moved);
        if (!looked)
            fail_to("replace", to, {errno, std::generic_category()});
        if (!S_ISREG(facts.st_mode))
            throw not_a_file(from, kind_of(facts.st_mode));
        // A second name of another file, put in place of the one built: only that name goes.
        if (facts.st_nlink > 1) {
            ::unlinkat(source.handle, from_name.c_str(), 0);
            throw link_in_place(from);
        }
        if (uninterrupted([&] {
                return ::renameat(source.handle, from_name.c_str(), target.handle, to_name.c_str());
            }) < 0)
            fail_to_replace(from, to, {errno, std::generic_category()});
        // A link swapped in between the look and the rename would now stand under the file's name: it is
        // removed as the link it is, and named.
        struct stat placed {};
        if (::fstatat(target.handle, to_name.c_str(), &placed, AT_SYMLINK_NOFOLLOW) == 0 &&
            identity_of(placed) != identity_of(facts)) {
            if (!S_ISDIR(placed.st_mode))
                ::unlinkat(target.handle, to_name.c_str(), 0);
            throw link_in_place(from);
        }
    }

    void sync_folder(const fs::path& folder) override { PosixFile(folder, O_RDONLY, true).sync_entries(); }
};

} // namespace

FileSystem& system_files() {
    static PosixFiles files;
    return files;
}

} // namespace ksw::tables

#endif
