// The system's real files as a desk leaves them that dies inside a save: once the journal holds the save and
// is synced, no write reaches a table, an index or a memo file, so the save stays unfinished in the journal.
#pragma once

#include "platform/tables/format/names.h"
#include "platform/tables/outcome.h"
#include "platform/tables/system/standard_files.h"

#include <memory>

namespace ksw::testing {

class DyingDesk final : public tables::StandardFiles {
public:
    using Path = std::filesystem::path;

    std::unique_ptr<tables::File> open(const Path& file, tables::OpenMode mode) override {
        return std::make_unique<Handle>(tables::system_files().open(file, mode), *this);
    }
    std::optional<tables::FileIdentity> identity(const Path& file) override {
        return tables::system_files().identity(file);
    }
    void rename(const Path& from, const Path& to) override { tables::system_files().rename(from, to); }
    void sync_folder(const Path& folder) override { tables::system_files().sync_folder(folder); }

    /// Whether a journal with a save in it has been synced, after which the desk is dead.
    bool dead = false;

private:
    class Handle final : public tables::File {
    public:
        Handle(std::unique_ptr<tables::File> file, DyingDesk& desk)
            : File(file->path()), file_(std::move(file)), desk_(desk),
              journal_(tables::lower_name(path().filename().string()) == "tables.jnl") {}

        std::size_t read(std::uint64_t offset, std::span<char> buffer) override {
            return file_->read(offset, buffer);
        }
        void write(std::uint64_t offset, std::string_view bytes) override {
            if (desk_.dead)
                throw tables::Error("The desk died before it wrote " + path().string() + ".");
            // The steps of a save lie past the header, the notice and the record of the latest saves.
            saved_ = saved_ || (journal_ && offset >= 2048);
            file_->write(offset, bytes);
        }
        std::uint64_t size() override { return file_->size(); }
        void truncate(std::uint64_t size) override { file_->truncate(size); }
        void sync() override {
            file_->sync();
            desk_.dead = desk_.dead || saved_;
        }
        bool try_lock(tables::ByteRange range, tables::LockKind kind) override {
            return file_->try_lock(range, kind);
        }
        void unlock(tables::ByteRange range) noexcept override { file_->unlock(range); }
        tables::FileIdentity identity() override { return file_->identity(); }

    private:
        std::unique_ptr<tables::File> file_;
        DyingDesk& desk_;
        bool journal_;
        bool saved_ = false;
    };
};

} // namespace ksw::testing
