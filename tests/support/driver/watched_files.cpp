// Passing a file's calls on to the system.
#include "support/driver/watched_files.h"

#include "platform/tables/outcome.h"

namespace ksw::testing {
namespace {

// Wraps an open file so that its calls are counted in the `WatchedFiles` that opened it. Calls go
// through `counted()`, which adds one and returns the real file; `write` can be refused before it
// gets there. The wrapper only refers to its `WatchedFiles`, which must therefore outlive it.
class WatchedFile final : public tables::File {
public:
    // The base is initialised before the members, so the path is read while `file` still holds the
    // file.
    WatchedFile(WatchedFiles& files, std::unique_ptr<File> file)
        : File(file->path()), files_(files), file_(std::move(file)) {}

    std::size_t read(std::uint64_t offset, std::span<char> buffer) override {
        return counted().read(offset, buffer);
    }
    void write(std::uint64_t offset, std::string_view bytes) override {
        // The hook runs first, so it can fill the disk for this very write. A refused write
        // reaches neither the file nor `calls`.
        if (files_.before_write)
            files_.before_write();
        if (files_.disk_is_full)
            throw tables::Error(path().string() + ": the disk is full.");
        counted().write(offset, bytes);
    }
    std::uint64_t size() override { return counted().size(); }
    void truncate(std::uint64_t size) override { counted().truncate(size); }
    void sync() override {
        ++files_.syncs;
        counted().sync();
    }
    bool try_lock(tables::ByteRange range, tables::LockKind kind) override {
        return counted().try_lock(range, kind);
    }
    void unlock(tables::ByteRange range) noexcept override { counted().unlock(range); }
    tables::FileIdentity identity() override { return counted().identity(); }

private:
    File& counted() { return ++files_.calls, *file_; }

    WatchedFiles& files_;
    std::unique_ptr<File> file_;
};

} // namespace

std::unique_ptr<tables::File> WatchedFiles::open(const Path& file, tables::OpenMode mode) {
    return std::make_unique<WatchedFile>(*this, counted().open(file, mode));
}

} // namespace ksw::testing
