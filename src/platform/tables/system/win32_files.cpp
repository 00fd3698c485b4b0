// The engine's operating-system calls on Windows.
#ifdef _WIN32

#include "platform/tables/system/standard_files.h"

#include <algorithm>
#include <map>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace ksw::tables {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t largest_transfer = std::size_t{1} << 24;

void check(BOOL succeeded, std::string_view action, const fs::path& file) {
    if (!succeeded)
        fail_to(action, file, {static_cast<int>(GetLastError()), std::system_category()});
}

DWORD low(std::uint64_t number) {
    return static_cast<DWORD>(number);
}

DWORD high(std::uint64_t number) {
    return static_cast<DWORD>(number >> 32);
}

OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED place{};
    place.Offset = low(offset);
    place.OffsetHigh = high(offset);
    return place;
}

FileIdentity identity_of(HANDLE handle, const fs::path& file) {
    BY_HANDLE_FILE_INFORMATION facts{};
    check(GetFileInformationByHandle(handle, &facts), "look at", file);
    return {facts.dwVolumeSerialNumber, std::uint64_t{facts.nFileIndexHigh} << 32 | facts.nFileIndexLow};
}

class Win32File final : public File {
public:
    Win32File(const fs::path& file, OpenMode mode)
        : File(file),
          handle_(CreateFileW(file.c_str(), GENERIC_READ | (mode == OpenMode::read ? 0 : GENERIC_WRITE),
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              mode == OpenMode::create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr)) {
        check(handle_ != INVALID_HANDLE_VALUE, mode == OpenMode::read ? "open" : "write to", file);
        // A pipe or a device under a file's name would hold up every read.
        if (const DWORD kind = GetFileType(handle_); kind != FILE_TYPE_DISK) {
            CloseHandle(handle_);
            throw not_a_file(file, kind == FILE_TYPE_PIPE ? "a named pipe" : "a device");
        }
    }

    // Windows takes its time over the locks of a closed handle, so they are given back first.
    ~Win32File() override {
        for (const auto& [offset, lock] : held_)
            unlock_once(lock.range);
        CloseHandle(handle_);
    }

    std::size_t read(std::uint64_t offset, std::span<char> buffer) override {
        std::size_t done = 0;
        for (DWORD count = 1; count > 0 && done < buffer.size(); done += count) {
            OVERLAPPED place = at(offset + done);
            const DWORD wanted = low(std::min(buffer.size() - done, largest_transfer));
            check(ReadFile(handle_, &buffer[done], wanted, &count, &place) ||
                      GetLastError() == ERROR_HANDLE_EOF,
                  "read", path());
        }
        return done;
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        DWORD count = 0;
        for (std::size_t done = 0; done < bytes.size(); done += count) {
            OVERLAPPED place = at(offset + done);
            const DWORD wanted = low(std::min(bytes.size() - done, largest_transfer));
            check(WriteFile(handle_, &bytes[done], wanted, &count, &place), "write to", path());
        }
    }

    std::uint64_t size() override {
        LARGE_INTEGER size{};
        check(GetFileSizeEx(handle_, &size), "measure", path());
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    void truncate(std::uint64_t size) override {
        LARGE_INTEGER end{};
        end.QuadPart = static_cast<LONGLONG>(size);
        check(SetFilePointerEx(handle_, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle_), "shorten",
              path());
    }

    void sync() override { check(FlushFileBuffers(handle_), "save", path()); }

    // Windows cannot change the kind of a lock. A shared lock may be laid over one's own exclusive lock,
    // and the exclusive one is then the first to be unlocked. The other way round there is a gap, which the
    // engine covers with the folder's write lock.
    bool try_lock(ByteRange range, LockKind kind) override {
        const auto old = held_.find(range.offset);
        if (old == held_.end())
            return lock_once(range, kind);
        if (old->second.kind == kind)
            return true;
        if (kind == LockKind::shared) {
            if (!lock_once(range, kind))
                return false;
            unlock_once(range);
            return true;
        }
        unlock(range);
        if (lock_once(range, kind))
            return true;
        check(lock_once(range, LockKind::shared), "keep a lock on", path());
        return false;
    }

    void unlock(ByteRange range) noexcept override {
        if (held_.erase(range.offset) > 0)
            unlock_once(range);
    }

    FileIdentity identity() override { return identity_of(handle_, path()); }

private:
    struct Held {
        ByteRange range;
        LockKind kind;
    };

    bool lock_once(ByteRange range, LockKind kind) {
        OVERLAPPED place = at(range.offset);
        const DWORD flags =
            LOCKFILE_FAIL_IMMEDIATELY | (kind == LockKind::shared ? 0 : LOCKFILE_EXCLUSIVE_LOCK);
        const BOOL locked = LockFileEx(handle_, flags, 0, low(range.length), high(range.length), &place);
        check(locked || GetLastError() == ERROR_LOCK_VIOLATION, "lock", path());
        if (locked)
            held_[range.offset] = {range, kind};
        return locked;
    }

    void unlock_once(ByteRange range) const {
        OVERLAPPED place = at(range.offset);
        UnlockFileEx(handle_, 0, low(range.length), high(range.length), &place);
    }

    HANDLE handle_;
    std::map<std::uint64_t, Held> held_;
};

class Win32Files final : public StandardFiles {
public:
    std::unique_ptr<File> open(const fs::path& file, OpenMode mode) override {
        return std::make_unique<Win32File>(file, mode);
    }

    // A handle that may neither read nor write is enough to ask, and is refused by no share mode. A file
    // that is deleted but still open elsewhere refuses every open, and has already lost its name.
    std::optional<FileIdentity> identity(const fs::path& file) override {
        const HANDLE handle =
            CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                error == ERROR_ACCESS_DENIED)
                return std::nullopt;
            fail_to("look at", file, {static_cast<int>(error), std::system_category()});
        }
        try {
            const FileIdentity found = identity_of(handle, file);
            CloseHandle(handle);
            return found;
        } catch (...) {
            CloseHandle(handle);
            throw;
        }
    }

    // Junctions, symbolic links and every other reparse point lead elsewhere.
    bool is_link(const fs::path& path) override {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    }

    fs::path real_path(const fs::path& path) override {
        const HANDLE handle =
            CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
                fail_to("look at", path, {static_cast<int>(error), std::system_category()});
            // Where it would be made: under the real place of the folder that would hold it.
            const fs::path whole = fs::absolute(path).lexically_normal();
            if (whole.parent_path() == whole)
                return whole;
            return real_path(whole.parent_path()) / whole.filename();
        }
        std::wstring name(MAX_PATH, L'\0');
        DWORD length = 0;
        while ((length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS)) >= name.size())
            name.resize(length + 1);
        const DWORD error = GetLastError();
        CloseHandle(handle);
        if (length == 0)
            fail_to("look at", path, {static_cast<int>(error), std::system_category()});
        name.resize(length);
        // The long form's prefix, which no other call needs.
        if (name.starts_with(L"\\\\?\\UNC\\"))
            return fs::path(L"\\\\" + name.substr(8));
        return fs::path(name.starts_with(L"\\\\?\\") ? name.substr(4) : name);
    }

    void rename(const fs::path& from, const fs::path& to) override {
        if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            fail_to_replace(from, to, {static_cast<int>(GetLastError()), std::system_category()});
    }

    // Windows has no such call; its renames are written through instead.
    void sync_folder(const fs::path& /*folder*/) override {}
};

} // namespace

FileSystem& system_files() {
    static Win32Files files;
    return files;
}

} // namespace ksw::tables

#endif
