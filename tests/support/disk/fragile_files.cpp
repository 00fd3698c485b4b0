// Each change first reads what it replaces, so that a cut can put it back.
#include "support/disk/fragile_files.h"

#include <algorithm>

namespace ksw::testing {

using tables::ByteRange;
using tables::LockKind;

// Wraps real files so that each change first notes, in one list shared by every handle of a
// `FragileFiles`, the bytes and size it is about to replace. A sync drops the notes of its own
// path, and `cut_power` walks the rest backwards to undo them by chance. A handle refers to its
// `FragileFiles`, which must outlive it.
class FragileFile final : public tables::File {
public:
    FragileFile(FragileFiles& files, std::unique_ptr<File> file)
        : File(file->path()), files_(files), file_(std::move(file)) {}

    std::size_t read(std::uint64_t offset, std::span<char> buffer) override {
        return file_->read(offset, buffer);
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        if (files_.before_write)
            files_.before_write();
        remember(offset, bytes.size());
        file_->write(offset, bytes);
    }

    std::uint64_t size() override { return file_->size(); }

    void truncate(std::uint64_t size) override {
        const std::uint64_t old_size = file_->size();
        // Cutting 100 bytes to 60 notes the 40 bytes from 60 on. Lengthening notes a length of 0,
        // which a cut leaves alone.
        remember(std::min(size, old_size), old_size - std::min(size, old_size));
        file_->truncate(size);
    }

    void sync() override {
        file_->sync();
        if (!files_.ignores_sync)
            std::erase_if(files_.unsynced_, [this](const auto& change) { return change.first == path(); });
    }

    bool try_lock(ByteRange range, LockKind kind) override {
        const bool locked = file_->try_lock(range, kind);
        // Forgets the changes to every file, not only to the one locked.
        if (locked && kind == LockKind::exclusive)
            files_.unsynced_.clear();
        return locked;
    }

    void unlock(ByteRange range) noexcept override { file_->unlock(range); }
    tables::FileIdentity identity() override { return file_->identity(); }

private:
    void remember(std::uint64_t offset, std::uint64_t length) {
        const std::uint64_t size = file_->size();
        // Only bytes that exist can be put back: for 20 bytes written at 90 in a file of 100, 10
        // are noted, with a length of 20.
        std::string bytes(offset < size ? std::min(length, size - offset) : 0, '\0');
        bytes.resize(file_->read(offset, bytes));
        files_.unsynced_.emplace_back(path(), FragileFiles::Before{offset, std::move(bytes), size, length});
    }

    FragileFiles& files_;
    std::unique_ptr<File> file_;
};

std::unique_ptr<tables::File> FragileFiles::open(const Path& file, tables::OpenMode mode) {
    return std::make_unique<FragileFile>(*this, real().open(file, mode));
}

void FragileFiles::cut_power(std::mt19937& random) {
    std::map<Path, std::unique_ptr<tables::File>> files;
    for (auto change = unsynced_.rbegin(); change != unsynced_.rend(); ++change) {
        const auto& [path, before] = *change;
        const auto fate = random() % 3;
        if (fate == 0)
            continue;
        // A torn change keeps its first half.
        const std::uint64_t kept = fate == 1 ? 0 : before.changed_length / 2;
        // Opened through `real()`, so that putting bytes back is not itself noted as a change.
        std::unique_ptr<tables::File>& file = files[path];
        if (!file)
            file = real().open(path, tables::OpenMode::update);
        if (kept < before.bytes.size())
            file->write(before.offset + kept, std::string_view(before.bytes).substr(kept));
        // The change reached past the old end. With 30 bytes written at 90 in a file of 100, a
        // lost write cuts it back to 100, a torn one to 105.
        if (before.offset + before.changed_length > before.size)
            file->truncate(kept == 0 ? before.size : std::max(before.size, before.offset + kept));
    }
    unsynced_.clear();
}

} // namespace ksw::testing
