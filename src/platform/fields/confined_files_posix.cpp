// Work on files through folders whose real place has been checked, where the system opens a file relative to
// an open folder: each folder on the way is opened, and the next part named relative to it.
#include "platform/fields/confined_parts.h"

#ifndef Q_OS_WIN

#include "platform/tables/outcome.h"
#include "platform/tables/system/file_kinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/syscall.h>
#endif

namespace ksw {
namespace {

using namespace confined;

// For "notes.txt" this gives ".notes.txt.", a random number in base 36, and ".part". At most 60
// characters of the name are kept, so a long name leaves room for the rest. The name is only a
// likely free one: the caller opens it with `O_EXCL`, which settles whether it is taken.
QString temporary_name(const QString& name) {
    return '.' + name.left(60) + '.' + QString::number(QRandomGenerator::global()->generate64(), 36) +
           ".part";
}

QByteArray native(const QString& name) {
    return QFile::encodeName(name);
}

QString error_text(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

/// For a rename that the system refused because a file is open.
QString held_open_text(int error) {
    // The text is built from the code passed in, so the caller must hand over `errno` before
    // another system call changes it.
    return "cannot be put in place: " + error_text(error) +
           ". Another program may hold it open, such as a desk of Kestrowe, an antivirus program or a backup "
           "or sync tool; close that program, and try again";
}

/// A descriptor that is closed with its owner.
class Handle {
public:
    // -1 stands for no descriptor. A handle made from a failed open closes nothing when it goes,
    // so `errno` still tells why the open failed.
    explicit Handle(int fd = -1) : fd_(fd) {}
    Handle(Handle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // The two descriptors change places, so the one held before is closed when `other` is
    // destroyed. In `open_below` this closes the parent folder at the end of each round, after the
    // folder below it has taken its place.
    Handle& operator=(Handle&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    /// False, with the reason in `errno`, when the close reports a write that failed, as a share may.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    // Negative when nothing is held. The descriptor has one owner at a time, since copying is
    // ruled out and a move leaves -1 behind.
    int fd_;
};

/// Where the open folder really is. `path` is how it was reached, for systems that cannot say by the
/// descriptor alone: there the path is resolved, and must lead to the same folder.
std::optional<QString> real_place(const Handle& folder, const QString& path) {
#ifdef Q_OS_LINUX
    // `readlink` puts no zero byte at the end, so the name is built from the returned size.
    // Without a result from /proc, control falls through to the check by path below.
    std::array<char, 4096> place{};
    const std::string proc = "/proc/self/fd/" + std::to_string(folder.get());
    if (const ssize_t size = ::readlink(proc.c_str(), place.data(), place.size() - 1); size > 0)
        return QFile::decodeName(QByteArray(place.data(), size));
#endif
    // The path is resolved apart from the open folder and could by now lead elsewhere. Device and
    // inode number together name one folder, so the canonical path counts only when both agree
    // with the open descriptor.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    struct stat by_path {
    }, by_handle{};
    if (canonical.isEmpty() || ::stat(native(canonical).constData(), &by_path) != 0 ||
        ::fstat(folder.get(), &by_handle) != 0 || by_path.st_dev != by_handle.st_dev ||
        by_path.st_ino != by_handle.st_ino)
        return std::nullopt;
    return canonical;
}

/// The folder that holds the last part of the path, opened after every part on its way was found inside.
struct Opened {
    Handle folder;
    QString name;
};

// Links are followed here on purpose: a link that stays inside the root is allowed, and
// `open_below` checks the real place after the opening. `O_DIRECTORY` makes the open fail with
// `ENOTDIR` on anything but a folder.
Handle open_folder_at(int at, const QString& name) {
    return Handle(::openat(at, native(name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
}

/// Opens the folder `parts` leads to below the root, making what is missing when `make` is set.
Handle open_below(const Confined& where, const QStringList& parts, Use use, bool make,
                  const QString& target) {
    // With no parts the loop below is passed over and this handle on the root itself is returned.
    Handle folder(::open(native(where.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
    if (const int error = errno; !folder && error == ENOENT)
        fail(QString("%1 cannot be %2: the folder %3 is not there.")
                 .arg(shown(target), verb(use), shown(where.folder)));
    else if (!folder)
        fail(target, QString("cannot be %1: %2: %3").arg(verb(use), shown(where.folder), error_text(error)));
    // Both sides of the later comparison are real places, so a root that is itself reached through
    // a link still matches the folders below it.
    const auto root = real_place(folder, where.folder);
    if (!root)
        fail(where.folder, "cannot be found where it was opened");
    QString path = where.folder;
    QString within;
    // For the parts "a" and "b" below /data, "a" is opened in /data and "b" in the open "a".
    // Nothing is opened or made in a folder until that folder has been found inside the root.
    // `path` and `within` serve the messages, and `path` also the lookup in `real_place`.
    for (const QString& part : parts) {
        path += '/' + part;
        within += (within.isEmpty() ? "" : "/") + part;
        Handle next = open_folder_at(folder.get(), part);
        // `EEXIST` is no failure here, since another program may have made the folder in the
        // meantime. It is opened and checked like one that was there before. A link that leads
        // nowhere also ends in `EEXIST`, and then the second open fails and the link is named
        // below.
        if (!next && errno == ENOENT && make) {
            if (::mkdirat(folder.get(), native(part).constData(), 0777) != 0 && errno != EEXIST)
                fail(path, "cannot be made as a folder: " + error_text(errno));
            next = open_folder_at(folder.get(), part);
        }
        if (!next) {
            // Kept at once, because the `fstatat` that follows may overwrite `errno`.
            const int error = errno;
            struct stat entry {};
            const bool dangling =
                ::fstatat(folder.get(), native(part).constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(entry.st_mode);
            if (dangling)
                fail_dangling(within, path, *root, where, use);
            if (error == ENOENT)
                fail(QString("%1 cannot be %2: the folder %3 is not there.")
                         .arg(shown(target), verb(use), shown(path)));
            fail(path,
                 (error == ENOTDIR ? QString("is not a folder") : "cannot be opened: " + error_text(error)));
        }
        // The place is asked of the folder already open, so the folder that is checked is the one
        // used next. If "a" below /data is a link to /srv, the place is /srv, which is not inside
        // /data, and the work ends here.
        const auto place = real_place(next, path);
        if (!place || !is_inside(*place, *root)) {
            struct stat entry {};
            const bool is_link =
                ::fstatat(folder.get(), native(part).constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(entry.st_mode);
            fail_outside(within, place.value_or(path), where, use, is_link);
        }
        // The parent's descriptor moves into `next` and is closed at the end of this round, so no
        // more than two folders of the chain stay open.
        folder = std::move(next);
    }
    return folder;
}

// Opens all but the last part: for "a/b/c.txt" the handle is on "a/b" and the name is "c.txt". The
// last part is not looked at, so each caller has to decide what a missing entry, a link or a
// folder of that name means.
Opened open_parent(const Confined& file, Use use) {
    const QStringList parts = parts_inside(file, file.path, use, true);
    const QString& name = parts.last();
    return {open_below(file, parts.mid(0, parts.size() - 1), use, false, file.path), name};
}

/// Nothing when there is no entry of that name.
std::optional<struct stat> entry_of(const Opened& opened) {
    // The entry is looked at without following it, so a link shows up as a link and the callers
    // can refuse it.
    struct stat entry {};
    if (::fstatat(opened.folder.get(), native(opened.name).constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0)
        return entry;
    return std::nullopt;
}

void write_all(int fd, const QByteArray& bytes, const QString& path) {
    // One call may take fewer bytes than asked. Of 10000 bytes the first call may take 4096, and
    // the next then starts at 4096 with 5904 left. A signal before any byte was taken only repeats
    // the call.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure too, since a call that takes nothing would otherwise keep the
        // loop running for ever.
        if (written <= 0)
            fail(path, "cannot be written: " + error_text(errno));
        done += written;
    }
    // The bytes are forced to the disk before the function returns. `write_beside` relies on this
    // order: the file gets its final name only after its content is stored.
    if (::fsync(fd) != 0)
        fail(path, "cannot be written: " + error_text(errno));
}

// With `most` at -1 there is no limit. Otherwise the result may be longer than `most` by up to one
// block, which is how the caller learns that the limit was passed. With a limit of 100000 and full
// blocks, reading stops at 131072 bytes.
QByteArray read_all(const Handle& file, const QString& path, qint64 most = -1) {
    QByteArray bytes;
    std::array<char, 65536> block{};
    for (;;) {
        const ssize_t got = ::read(file.get(), block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(path, "cannot be read: " + error_text(errno));
        if (got == 0)
            return bytes;
        bytes.append(block.data(), got);
        // A file that grows while it is read is taken no further than its limit.
        if (most >= 0 && bytes.size() > most)
            return bytes;
    }
}

QString kind_of(mode_t mode) {
    return QString::fromLatin1(tables::kind_of(mode));
}

/// Throws unless the open file is a regular file within the limit.
void check_open_file(const Handle& file, const QString& path, const ReadLimit& limit) {
    struct stat entry {};
    // The status is taken from the descriptor, not from the path, so it belongs to the very file
    // that is read afterwards, even if the name has changed hands. A file of exactly `limit.bytes`
    // passes.
    if (::fstat(file.get(), &entry) != 0)
        fail(path, "cannot be read: " + error_text(errno));
    if (!S_ISREG(entry.st_mode))
        fail_not_regular(path, kind_of(entry.st_mode));
    if (entry.st_size > limit.bytes)
        fail_too_large(path, entry.st_size, limit);
}

/// The kind and size of the open file are checked before a byte of it is read.
QByteArray read_limited(const Handle& file, const QString& path, const ReadLimit& limit) {
    check_open_file(file, path, limit);
    QByteArray bytes = read_all(file, path, limit.bytes);
    // Needed besides the first check, because the file may have grown since its size was taken.
    // `read_all` then returns more than the limit, and the partial content is not handed on.
    if (bytes.size() > limit.bytes)
        fail_too_large(path, bytes.size(), limit);
    return bytes;
}

/// Opened without waiting, so that a named pipe answers at once.
Handle open_to_read(const QString& path) {
    Handle file(::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        // A socket cannot be opened at all, and is named as what it is.
        const int error = errno;
        struct stat entry {};
        // `stat` follows links as the open did, so the kind named is that of the thing the path
        // leads to.
        if (::stat(native(path).constData(), &entry) == 0 && !S_ISREG(entry.st_mode))
            fail_not_regular(path, kind_of(entry.st_mode));
        fail(path, "cannot be read: " + error_text(error));
    }
    return file;
}

/// Written under a hidden name beside it, then renamed over it: the old file stays until the new one is
/// whole. False, with nothing left behind, when `replace` is not set and the name is taken.
bool write_beside(const Opened& target, const QByteArray& bytes, const QString& path, bool replace) {
    // Taken before anything is written, as the new file takes over the permission bits of the old
    // one.
    const auto existing = entry_of(target);
    const QString temporary = temporary_name(target.name);
    const int at = target.folder.get();
    // `O_EXCL` makes the open fail if the hidden name exists, even as a link, so the bytes go only
    // into a file made here. It lies in the target's own folder, since neither a plain rename nor
    // a hard link crosses file systems.
    Handle file(::openat(at, native(temporary).constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file)
        fail(path, "cannot be written: " + error_text(errno));
    bool placed = false;
    // Runs on every way out, a thrown error included. When `replace` is not set, `placed` stays
    // false even on success: the hard link has given the file its final name by then, and only the
    // hidden name is removed.
    const auto take_back = qScopeGuard([&] {
        if (!placed)
            ::unlinkat(at, native(temporary).constData(), 0);
    });
    // An existing script with mode 0755 keeps that mode after the rewrite. Without this the new
    // file would have 0666 less the process's mask.
    if (existing && replace)
        ::fchmod(file.get(), existing->st_mode & 07777);
    write_all(file.get(), bytes, path);
    // A Windows server, and so an SMB share, refuses to rename a file that is still open.
    if (!file.close())
        fail(path, "cannot be written: " + error_text(errno));
    // The rename puts the new file in the old one's place in one step, so another program finds
    // either the old content or the new. From then on the hidden name no longer exists, and the
    // guard has nothing to remove.
    if (replace) {
        if (::renameat(at, native(temporary).constData(), at, native(target.name).constData()) != 0)
            fail(path, errno == EBUSY || errno == ETXTBSY ? held_open_text(errno)
                                                          : "cannot be written: " + error_text(errno));
        placed = true;
        return true;
    }
    // A hard link fails when the name is taken, so no file is ever replaced.
    if (::linkat(at, native(temporary).constData(), at, native(target.name).constData(), 0) != 0) {
        if (errno == EEXIST)
            return false;
        fail(path, "cannot be written: " + error_text(errno));
    }
    return true;
}

} // namespace

using namespace confined;

void write_confined(const Confined& file, const QByteArray& bytes) {
    const Opened target = open_parent(file, Use::write);
    // A rename would put a regular file in the place of the link, not in that of its target, so a
    // link is refused rather than lost. A missing entry passes both checks and is made.
    if (const auto entry = entry_of(target); entry && S_ISLNK(entry->st_mode))
        fail_last_link(file.path, Use::write, file);
    else if (entry && !S_ISREG(entry->st_mode))
        fail(file.path, "cannot be written, since it is not a regular file. Remove it, and try again");
    write_beside(target, bytes, file.path, true);
}

namespace {

// Only a missing last part gives an empty result, and only with `if_there` set. A missing folder
// on the way has already thrown in `open_parent`.
std::optional<QByteArray> read_opened(const Confined& file, const ReadLimit& limit, bool if_there) {
    const Opened source = open_parent(file, Use::read);
    // `O_NOFOLLOW` lets the open itself refuse a link, with `ELOOP`, so no moment lies between a
    // check and the opening. `O_NONBLOCK` keeps a named pipe from waiting for a writer;
    // `check_open_file` then refuses it by its kind.
    Handle opened(::openat(source.folder.get(), native(source.name).constData(),
                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!opened && errno == ENOENT && if_there)
        return std::nullopt;
    if (!opened && errno == ELOOP)
        fail_last_link(file.path, Use::read, file);
    if (!opened) {
        // A socket cannot be opened at all, and is named as what it is.
        const int error = errno;
        if (const auto entry = entry_of(source); entry && !S_ISREG(entry->st_mode))
            fail_not_regular(file.path, kind_of(entry->st_mode));
        fail(file.path, "cannot be read: " + error_text(error));
    }
    return read_limited(opened, file.path, limit);
}

} // namespace

QByteArray read_confined(const Confined& file, const ReadLimit& limit) {
    // With `if_there` false, `read_opened` either returns a value or throws, so there is always
    // something to take out here.
    return *read_opened(file, limit, false);
}

std::optional<QByteArray> read_confined_if_there(const Confined& file, const ReadLimit& limit) {
    return read_opened(file, limit, true);
}

QByteArray read_bounded(const QString& path, const ReadLimit& limit) {
    // A leading colon marks a Qt resource, which lies within the program and which the system's
    // own `open` cannot reach.
    if (path.startsWith(':'))
        return read_resource(path, limit);
    return read_limited(open_to_read(path), path, limit);
}

void check_bounded(const QString& path, const ReadLimit& limit) {
    if (path.startsWith(':'))
        return;
    struct stat entry {};
    // Only a missing file passes without a word. Any other failure, such as a folder that may not
    // be searched, goes on to `open_to_read`, which throws with the reason.
    if (::stat(native(path).constData(), &entry) != 0 && errno == ENOENT)
        return;
    check_open_file(open_to_read(path), path, limit);
}

namespace {

ConfinedEntry::Kind entry_kind(mode_t mode) {
    using Kind = ConfinedEntry::Kind;
    return S_ISREG(mode)   ? Kind::file
           : S_ISDIR(mode) ? Kind::folder
           : S_ISLNK(mode) ? Kind::link
                           : Kind::other;
}

/// The entry `name` in the open folder, as its status `entry` shows it.
ConfinedEntry described(int at, const QByteArray& name, const struct stat& entry) {
    using Kind = ConfinedEntry::Kind;
    ConfinedEntry found;
    found.kind = entry_kind(entry.st_mode);
    found.size = entry.st_size;
    // Whole milliseconds are kept: 10 seconds and 250000000 nanoseconds become 10250.
    found.modified = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(entry.st_mtim.tv_sec) * 1000 +
                                                    entry.st_mtim.tv_nsec / 1'000'000);
    // `faccessat` follows links here and would answer for the target, so links are left out.
    // `AT_EACCESS` asks for the effective user, the one that counts when a file is opened. On a
    // folder the execute bit means that it may be searched, so only files are called executable.
    if (found.kind == Kind::file || found.kind == Kind::folder) {
        found.writable = ::faccessat(at, name.constData(), W_OK, AT_EACCESS) == 0;
        found.executable =
            found.kind == Kind::file && ::faccessat(at, name.constData(), X_OK, AT_EACCESS) == 0;
    }
    // The flag 0 follows the link, unlike the status passed in. For a link that leads nowhere the
    // call fails, and `leads_to` is left unset.
    if (struct stat followed{};
        found.kind == Kind::link && ::fstatat(at, name.constData(), &followed, 0) == 0)
        found.leads_to = entry_kind(followed.st_mode);
    return found;
}

} // namespace

std::optional<ConfinedEntry> look_confined(const Confined& path) {
    const Opened place = open_parent(path, Use::read);
    const auto entry = entry_of(place);
    if (!entry)
        return std::nullopt;
    return described(place.folder.get(), native(place.name), *entry);
}

void remove_confined(const Confined& file) {
    // With its folder missing the file is gone as well, which is the wanted result. `open_parent`
    // would throw for the missing folder.
    if (!QFileInfo(QFileInfo(file.path).absolutePath()).isDir())
        return;
    const Opened target = open_parent(file, Use::remove);
    const auto entry = entry_of(target);
    if (!entry)
        return;
    if (S_ISDIR(entry->st_mode))
        fail(file.path, "is a folder, and is not removed");
    // `unlinkat` removes a link itself and leaves its target alone, so links need no refusal here.
    // `ENOENT` means that someone else removed the entry after the look above.
    if (::unlinkat(target.folder.get(), native(target.name).constData(), 0) != 0 && errno != ENOENT)
        fail(file.path, "cannot be removed: " + error_text(errno));
}

// True means that the folder is gone, whether it was removed now or was not there before. False
// means that it still holds something and was left as it is.
bool remove_empty_confined_folder(const Confined& folder) {
    if (!QFileInfo(QFileInfo(folder.path).absolutePath()).isDir())
        return true;
    const Opened target = open_parent(folder, Use::remove);
    const auto entry = entry_of(target);
    if (!entry)
        return true;
    if (S_ISLNK(entry->st_mode))
        fail_last_link(folder.path, Use::remove, folder);
    if (!S_ISDIR(entry->st_mode))
        fail(folder.path, "is not a folder, and is not removed as one");
    // Whether the folder is empty is left to the system, which checks and removes in one step, so
    // a file added at the last moment is not lost. Systems may report a folder that is not empty
    // by either of the two codes below.
    if (::unlinkat(target.folder.get(), native(target.name).constData(), AT_REMOVEDIR) == 0 ||
        errno == ENOENT)
        return true;
    if (errno == ENOTEMPTY || errno == EEXIST)
        return false;
    fail(folder.path, "cannot be removed: " + error_text(errno));
}

void make_confined_folder(const Confined& folder) {
    const QStringList parts = parts_inside(folder, folder.path, Use::write);
    // Every part is a folder here, the last one too, so all of them go to `open_below`. Folders
    // already there are only checked, and the returned handle is closed at once.
    open_below(folder, parts, Use::write, true, folder.path);
}

bool move_confined(const Confined& source, const Confined& target) {
    const Opened from = open_parent(source, Use::move);
    const Opened to = open_parent(target, Use::move);
    const auto entry = entry_of(from);
    if (!entry)
        fail(source.path, "is no longer there");
    if (S_ISLNK(entry->st_mode))
        fail_last_link(source.path, Use::move, source);
    if (!S_ISREG(entry->st_mode))
        fail(source.path, "is not a regular file, and is not moved");
    // This look gives a link its own message and spares the work when the name is taken. The name
    // may still be taken after it, so both ways of moving below refuse to replace by themselves.
    if (const auto taken = entry_of(to)) {
        if (S_ISLNK(taken->st_mode))
            fail(QString(
                     "%1 is a symbolic link in the folder %2; nothing is moved onto it. Remove the link, and "
                     "try again.")
                     .arg(to.name, shown(QFileInfo(target.path).absolutePath())));
        return false;
    }
    const QByteArray from_name = native(from.name), to_name = native(to.name);
#if defined(Q_OS_LINUX) && defined(SYS_renameat2)
    constexpr unsigned no_replace = 1; // RENAME_NOREPLACE
    // The system moves the file only if the target name is free, in one step.
    if (::syscall(SYS_renameat2, from.folder.get(), from_name.constData(), to.folder.get(),
                  to_name.constData(), no_replace) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // These three codes say that the call cannot serve here: two file systems, a file system
    // without this kind of rename, or a kernel without the call. They lead on to the copy; any
    // other code is a real failure.
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS)
        fail(source.path, "cannot be moved: " + error_text(errno));
#endif
    // Another file system, or one that cannot rename without replacing: a whole copy, then the source goes.
    Handle file(
        ::openat(from.folder.get(), from_name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file)
        fail(source.path, "cannot be read: " + error_text(errno));
    // The source is still whole at this point, so a failed write or a taken name leaves it where
    // it was.
    if (!write_beside(to, read_all(file, source.path), target.path, false))
        return false;
    // If the source cannot be removed, the new copy is taken back, so that a failed move does not
    // leave the file in both places. The error is kept first, as the second removal may change
    // `errno`.
    if (::unlinkat(from.folder.get(), from_name.constData(), 0) != 0) {
        const int error = errno;
        ::unlinkat(to.folder.get(), to_name.constData(), 0);
        fail(source.path, "cannot be removed: " + error_text(error));
    }
    return true;
}

// Tells before any writing whether the path would be refused for a link or for a place outside the
// root. A name not there yet passes.
void check_confined(const Confined& file) {
    const Opened target = open_parent(file, Use::write);
    if (const auto entry = entry_of(target); entry && S_ISLNK(entry->st_mode))
        fail_last_link(file.path, Use::write, file);
}

namespace {

// `use` picks the verb in the messages, such as those of `open_below`. With `files_only` set,
// links are left out even when they lead to files, because the status is taken without following.
QStringList listed(const Confined& folder, bool files_only, Use use) {
    const QStringList parts = parts_inside(folder, folder.path, use);
    Handle opened = open_below(folder, parts, use, false, folder.path);
    // The listing takes its own descriptor, which it closes.
    DIR* entries = ::fdopendir(::dup(opened.get()));
    if (!entries)
        fail(folder.path, "cannot be listed: " + error_text(errno));
    QStringList names;
    while (const dirent* entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        struct stat kind {};
        // Looked up by the raw bytes of the entry, since decoding a name and encoding it again
        // need not give the same bytes.
        if (!files_only || (::fstatat(opened.get(), entry->d_name, &kind, AT_SYMLINK_NOFOLLOW) == 0 &&
                            S_ISREG(kind.st_mode)))
            names << name;
    }
    ::closedir(entries);
    names.sort();
    return names;
}

} // namespace

QStringList confined_files(const Confined& folder) {
    return listed(folder, true, Use::remove);
}

QStringList confined_names(const Confined& folder) {
    return listed(folder, false, Use::read);
}

std::vector<ConfinedListed> confined_entries(const Confined& folder) {
    const QStringList parts = parts_inside(folder, folder.path, Use::read);
    Handle opened = open_below(folder, parts, Use::read, false, folder.path);
    DIR* entries = ::fdopendir(::dup(opened.get()));
    if (!entries)
        fail(folder.path, "cannot be listed: " + error_text(errno));
    // Closes the listing also when `described` or the growing vector throws.
    const auto closed = qScopeGuard([entries] { ::closedir(entries); });
    std::vector<ConfinedListed> listing;
    while (const dirent* entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // One removed since the listing was read is left out.
        if (struct stat status{}; ::fstatat(opened.get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
            listing.push_back({QFile::decodeName(entry->d_name),
                               described(opened.get(), entry->d_name, status), entry->d_name});
    }
    // "README" and "readme" are equal when case is ignored, so the exact comparison decides and
    // puts "README" first. Without it their order could differ from one call to the next.
    std::sort(listing.begin(), listing.end(), [](const ConfinedListed& one, const ConfinedListed& other) {
        const int order = one.name.compare(other.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : one.name < other.name;
    });
    return listing;
}

// `parent` and `tray` stay open for the tray's whole life, so writing and emptying reach the
// folder that was made even if its name is taken over. `made` holds its device and inode number,
// by which `remove` tells whether the name still leads to it.
struct ConfinedTray::Held {
    Handle parent;
    Handle tray;
    QString name;
    QString path;
    struct stat made {};
    bool removed = false;
};

ConfinedTray::ConfinedTray(const Confined& where, const QString& prefix) : held_(std::make_unique<Held>()) {
    const QStringList parts = parts_inside(where, where.path, Use::write);
    held_->parent = open_below(where, parts, Use::write, true, where.path);
    const int at = held_->parent.get();
    // A fresh name each try: a name already there, even a link that leads nowhere, is never used. A link put
    // in place of the new folder before it could be opened is removed as the link it is.
    for (int tries = 0; !held_->tray; ++tries) {
        if (tries == 100)
            fail(where.path,
                 "cannot hold a new folder of its own: each one was replaced as soon as it was made");
        // At most ten digits in base 36 are kept, and a shorter number is filled up with zeros:
        // "1z2" becomes "00000001z2". All names with one prefix are thus of one length.
        const QString name =
            prefix +
            QString::number(QRandomGenerator::global()->generate64(), 36).left(10).rightJustified(10, '0');
        if (::mkdirat(at, native(name).constData(), 0700) != 0) {
            if (errno != EEXIST)
                fail(where.path + '/' + name, "cannot be made as a folder: " + error_text(errno));
            continue;
        }
        Handle tray(::openat(at, native(name).constData(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        // The flag 0 removes a link or a file but not a folder, so a folder that someone else put
        // there stays. The next round tries another name.
        if (!tray || ::fstat(tray.get(), &held_->made) != 0) {
            ::unlinkat(at, native(name).constData(), 0);
            continue;
        }
        held_->name = name;
        held_->path = where.path + '/' + name;
        // Set last, since a held tray is what ends the loop; name and path are complete by then.
        held_->tray = std::move(tray);
    }
}

ConfinedTray::~ConfinedTray() {
    try {
        // A destructor that lets an error out would end the program, so the error stops here.
        // Callers who want to know the outcome call `remove` themselves first.
        std::ignore = remove();
    } catch (const tables::Error&) {
        // What is left is a hidden folder of the data folder's own, and harms nothing.
    }
}

QString ConfinedTray::path() const {
    return held_->path;
}

// The file is made relative to the open tray, so the bytes land in the folder made by the
// constructor whatever its name leads to now. A name written before is refused by `O_EXCL`, and
// 0600 keeps the file to its owner.
void ConfinedTray::write(const QString& name, const QByteArray& bytes) {
    const QString path = held_->path + '/' + name;
    Handle file(::openat(held_->tray.get(), native(name).constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file)
        fail(path, "cannot be written: " + error_text(errno));
    write_all(file.get(), bytes, path);
}

namespace {

/// Removes every entry of the open folder as itself; a folder among them is opened without following a link,
/// and emptied the same way.
void empty_opened(int folder) {
    DIR* entries = ::fdopendir(::dup(folder));
    if (!entries)
        return;
    // The names are gathered before anything is removed, because a listing that changes while it
    // is read may skip entries. Closing it first also means that each level of the recursion keeps
    // only its own folder open.
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    }
    ::closedir(entries);
    for (const QByteArray& name : names) {
        struct stat kind {};
        if (::fstatat(folder, name.constData(), &kind, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(kind.st_mode)) {
            // The handle is closed at the end of this `if`, before the emptied folder is removed.
            // Failures are passed over here: what stays behind makes the removal of the tray
            // itself fail in `remove`, which reports it.
            if (Handle below(::openat(folder, name.constData(),
                                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
                below)
                empty_opened(below.get());
            ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
        } else {
            ::unlinkat(folder, name.constData(), 0);
        }
    }
}

} // namespace

// Gives nothing when the tray went as expected or was removed before, and a sentence for the user
// when its name was found to be missing or to lead to something else.
std::optional<QString> ConfinedTray::remove() {
    if (held_->removed || !held_->tray)
        return std::nullopt;
    // Set before the work starts, so that the destructor does not try again after an error thrown
    // from here.
    held_->removed = true;
    empty_opened(held_->tray.get());
    const int at = held_->parent.get();
    const QByteArray name = native(held_->name);
    // Looked at again should the name change between the look and the removal.
    for (int tries = 0; tries < 10; ++tries) {
        struct stat there {};
        if (::fstatat(at, name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0)
            return QString("%1 was removed or renamed by someone else while it was in use.")
                .arg(shown(held_->path));
        // Removal needs the name, and the name may have been given to another folder. Only the
        // same device and inode number prove that it is the tray.
        if (there.st_dev == held_->made.st_dev && there.st_ino == held_->made.st_ino) {
            if (::unlinkat(at, name.constData(), AT_REMOVEDIR) == 0)
                return std::nullopt;
            // The system found no folder, or nothing at all, under a name that was the tray a
            // moment ago. The next round looks again and says what is there now. Any other code,
            // such as that for a folder that is not empty, is reported.
            if (errno != ENOTDIR && errno != ENOENT)
                fail(held_->path, "cannot be removed: " + error_text(errno));
            continue;
        }
        if (S_ISLNK(there.st_mode)) {
            std::array<char, 4096> place{};
            // Read before the link is removed, for the message. A failed read gives -1, which is
            // raised to 0 and so leaves the target's name empty.
            const ssize_t size = ::readlinkat(at, name.constData(), place.data(), place.size() - 1);
            const QString target =
                shown(QFile::decodeName(QByteArray(place.data(), std::max<ssize_t>(size, 0))));
            ::unlinkat(at, name.constData(), 0);
            return QString("%1 was replaced by a link to %2 while it was in use; the link is removed, and "
                           "nothing that it leads to was read, changed or removed.")
                .arg(shown(held_->path), target);
        }
        return QString("%1 was replaced by another %2 while it was in use; it is left as it is. Remove it.")
            .arg(shown(held_->path), S_ISDIR(there.st_mode) ? "folder" : "file");
    }
    fail(held_->path, "kept changing while it was removed; remove it");
}

} // namespace ksw

#endif
