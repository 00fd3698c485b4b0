// Two desks whose computers each cache the files, as NFS clients do.
#include "platform/tables/file_system.h"
#include "platform/tables/fixture.h"
#include "platform/tables/system/standard_files.h"

namespace ksw::tables {
namespace {

/// Sees other users' writes only when it is opened or locked.
class CachedFile final : public File {
public:
    // The base class is built first, so file->path() is read before file is moved into file_.
    explicit CachedFile(std::unique_ptr<File> file) : File(file->path()), file_(std::move(file)) {}

    // Past the end of the cache this gives 0, where copy would throw; across the end it gives what
    // is left: 8 bytes asked at 6 of a 10-byte cache give 4.
    std::size_t read(std::uint64_t offset, std::span<char> buffer) override {
        return offset < cache_.size() ? cache_.copy(buffer.data(), buffer.size(), offset) : 0;
    }
    void write(std::uint64_t offset, std::string_view bytes) override {
        file_->write(offset, bytes);
        // Grows the cache first, since replace throws if offset lies past its end: 4 bytes written
        // at 12 of a 10-byte cache make it 16 long, with zeros at 10 and 11.
        cache_.resize(std::max(cache_.size(), offset + bytes.size()));
        cache_.replace(offset, bytes.size(), bytes);
    }
    std::uint64_t size() override { return cache_.size(); }
    void truncate(std::uint64_t size) override {
        file_->truncate(size);
        cache_.resize(size);
    }
    void sync() override {}
    bool try_lock(ByteRange range, LockKind kind) override {
        // The one place after opening where another desk's writes come in; unlock leaves the cache
        // as it was.
        cache_ = contents(path());
        return file_->try_lock(range, kind);
    }
    void unlock(ByteRange range) noexcept override { file_->unlock(range); }
    FileIdentity identity() override { return file_->identity(); }

private:
    std::unique_ptr<File> file_;
    std::string cache_ = contents(path());
};

class CachedFiles final : public StandardFiles {
public:
    using Path = std::filesystem::path;

    std::unique_ptr<File> open(const Path& file, OpenMode mode) override {
        return std::make_unique<CachedFile>(system_files().open(file, mode));
    }
    void rename(const Path& from, const Path& to) override { system_files().rename(from, to); }
    std::optional<FileIdentity> identity(const Path& file) override { return system_files().identity(file); }
    void sync_folder(const Path&) override {}
};

TEST_F(TablesTest, DesksThatCacheTheFilesDoNotWriteOverEachOther) {
    make("people", {});
    CachedFiles files;
    Database first(folder, files);
    Database second(folder, files);
    // Both desks open the table while it is empty, so the second must take in Ann's row under its
    // lock before it adds Bob.
    std::array desks{first.open("people", "name"), second.open("people", "name")};

    std::size_t turn = 0;
    for (const std::string name : {"Ann", "Bob", "Cy", "Di"}) {
        // The desks take turns: the first saves Ann and Cy, the second Bob and Di.
        Cursor& people = desks.at(turn++ % 2);
        add(people, name);
        people.set_value("notes", "about " + name);
        ASSERT_TRUE(people.commit());
    }

    EXPECT_EQ(names(desks[0]), "Ann Bob Cy Di");
    EXPECT_EQ(text(me.open("people", "name"), "notes"), "about Ann");
    EXPECT_THAT(verify(me, "people"), IsEmpty());
}

} // namespace
} // namespace ksw::tables
