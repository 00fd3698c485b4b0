// The benchmark's jobs through the table engine, on a table open for sharing.
#include "bench/engine/contender.h"
#include "platform/tables/file_system.h"
#include "platform/tables/maintenance.h"

#include <cstdint>
#include <map>

namespace ksw::tools {
namespace {

using namespace tables;

// digest() takes the first character of the text, and a sample text repeats one letter throughout.
// From 0, rows 1 and 2 ('b' and 'c') give 98 and then 98 * 31 + 99 = 3137; the other way round
// they give 3167.
std::int64_t with_last_text(std::int64_t figure, const Cursor& rows) {
    return digest(figure, std::get<std::string>(rows.value("text12")).c_str());
}

// A key that is not found sets the figure to -1, and the next text is folded into that: a 'b'
// after a miss gives -31 + 98 = 67.
std::int64_t seek_each(Cursor& rows, const std::vector<std::string>& keys) {
    std::int64_t figure = 0;
    for (const std::string& key : keys)
        figure = rows.seek(key) ? with_last_text(figure, rows) : -1;
    return figure;
}

/// The system's files, noting each call while `recording`.
class RecordedFiles final : public FileSystem {
public:
    using Path = std::filesystem::path;
    using Kind = FileCalls::Kind;

    std::unique_ptr<File> open(const Path& file, OpenMode mode) override;
    bool exists(const Path& path) override { return other("look for", path).exists(path); }
    bool is_folder(const Path& path) override { return other("look for", path).is_folder(path); }
    bool is_link(const Path& path) override { return other("look for", path).is_link(path); }
    Path real_path(const Path& path) override { return other("look for", path).real_path(path); }
    // A lookup by name can be made again bare, so it is noted as a call and not among the others.
    // The name gets its place at its first recorded lookup: with three files listed it becomes 3,
    // and later lookups find 3 again.
    std::optional<FileIdentity> identity(const Path& file) override {
        if (recording) {
            auto [name, added] = names_.try_emplace(file, static_cast<std::uint16_t>(record.files.size()));
            if (added)
                record.files.push_back(file);
            note({0, 0, name->second, Kind::look_up});
        }
        return system_files().identity(file);
    }
    std::vector<Path> list(const Path& folder) override { return other("list", folder).list(folder); }
    void rename(const Path& from, const Path& to) override { other("rename", to).rename(from, to); }
    void remove(const Path& file) override { other("remove", file).remove(file); }
    void create_folder(const Path& folder) override { other("make", folder).create_folder(folder); }
    void sync_folder(const Path& folder) override { other("sync", folder).sync_folder(folder); }

    void note(FileCalls::Call call) {
        ++counted;
        if (recording)
            record.calls.push_back(call);
    }
    // The call goes through to the system either way. While recording, its name is kept too, and
    // one such entry is enough for the bare calls to be refused.
    FileSystem& other(const char* action, const Path& path) {
        if (recording)
            record.others.push_back(std::string(action) + " " + path.string());
        return system_files();
    }

    std::size_t counted = 0;
    bool recording = false;
    FileCalls record;

private:
    std::map<Path, std::uint16_t> names_;
};

/// Each handle has its own place among the files, even where two have one name, since each holds its own
/// locks.
class RecordedFile final : public File {
public:
    using Kind = FileCalls::Kind;

    // The handle is listed even while nothing is recorded, because the seeks recorded later use
    // handles opened before. Its place is read before its path is added: the fourth entry gets 3.
    RecordedFile(RecordedFiles& files, std::unique_ptr<File> file)
        : File(file->path()), files_(files), file_(std::move(file)),
          place_(static_cast<std::uint16_t>(files.record.files.size())) {
        files.record.files.push_back(path());
    }

    // The length noted is what was asked for, not what came back; the bare read stops at the end
    // of the file as well.
    std::size_t read(std::uint64_t offset, std::span<char> buffer) override {
        note(Kind::read, offset, buffer.size());
        return file_->read(offset, buffer);
    }
    void write(std::uint64_t offset, std::string_view bytes) override {
        files_.other("write to", path());
        file_->write(offset, bytes);
    }
    std::uint64_t size() override {
        note(Kind::measure);
        return file_->size();
    }
    void truncate(std::uint64_t size) override {
        files_.other("shorten", path());
        file_->truncate(size);
    }
    void sync() override {
        files_.other("sync", path());
        file_->sync();
    }
    bool try_lock(ByteRange range, LockKind kind) override {
        note(kind == LockKind::shared ? Kind::lock_shared : Kind::lock_exclusive, range.offset, range.length);
        return file_->try_lock(range, kind);
    }
    void unlock(ByteRange range) noexcept override {
        note(Kind::unlock, range.offset, range.length);
        file_->unlock(range);
    }
    FileIdentity identity() override {
        note(Kind::measure);
        return file_->identity();
    }

private:
    // A Call holds 32 bits for the offset and for the length. A larger number goes among the
    // others, which stops the floor, rather than being cut to a wrong one.
    void note(Kind kind, std::uint64_t offset = 0, std::uint64_t length = 0) {
        // A file holds less than 2 GB, and every lock lies below byte 0x8000'0001.
        if (offset > UINT32_MAX || length > UINT32_MAX)
            files_.other("reach so far into", path());
        else
            files_.note(
                {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length), place_, kind});
    }

    // Held by reference, so the RecordedFiles must outlive the files it opened.
    RecordedFiles& files_;
    std::unique_ptr<File> file_;
    std::uint16_t place_;
};

std::unique_ptr<File> RecordedFiles::open(const Path& file, OpenMode mode) {
    other("open", file);
    return std::make_unique<RecordedFile>(*this, system_files().open(file, mode));
}

class OurEngine final : public Contender {
public:
    OurEngine(const std::filesystem::path& folder, std::int64_t rows) : database_(folder) {
        std::vector<FieldSpec> fields{{"name", FieldType::text, SampleRows::key_width},
                                      {"status", FieldType::text, 1}};
        for (int i = 1; i <= SampleRows::text_count; ++i)
            fields.push_back({"text" + std::to_string(i), FieldType::text, SampleRows::text_width});
        std::int64_t number = 0;
        // The callback fills the row before it says whether there is one: with 2 rows, the third
        // call sets key 3 and returns false. No tag is added here, and rows_ stays empty until
        // build_index().
        create_table(database_, "sample", Structure(fields), {}, [&](Record& row) {
            row.set_value("name", SampleRows::key(++number));
            row.set_value("status", SampleRows::status(number));
            for (std::size_t i = 2; i < fields.size(); ++i)
                row.set_value(fields[i].name, SampleRows::text(number));
            return number <= rows;
        });
    }

    void drop_index() override {
        // The cursor was opened with the tag, so it is let go before the tag is dropped. Until
        // build_index() opens it again, the other jobs have no table to work on.
        rows_ = Cursor();
        drop_tag(database_, "sample", "name");
    }

    void build_index() override {
        add_tag(database_, "sample", {"name", "name"});
        rows_ = database_.open("sample", "name");
    }

    std::int64_t seek(const std::vector<std::string>& keys) override { return seek_each(rows_, keys); }

    std::int64_t walk() override {
        const auto reading = database_.lock_for_reading();
        std::int64_t figure = 0;
        for (rows_.first(); rows_.has_row(); rows_.next())
            figure = with_last_text(figure, rows_);
        return figure;
    }

    std::int64_t scan() override {
        // The filter goes on a clone, since rows_ serves the later jobs and must go on seeing the
        // rows of the other status.
        Cursor open_cases = rows_.clone();
        open_cases.set_filter(
            [](const Row& row) { return std::get<std::string>(row.value("status")) == "O"; });
        return open_cases.count();
    }

    void change_key(std::int64_t row, const std::string& key) override {
        rows_.go(row);
        rows_.set_value("name", key);
        if (!rows_.commit())
            throw Error("A commit was refused.");
    }

private:
    // Declared before the cursor, so that the cursor is destroyed first.
    Database database_;
    Cursor rows_;
};

} // namespace

std::unique_ptr<Contender> our_engine(const std::filesystem::path& folder, std::int64_t rows) {
    return std::make_unique<OurEngine>(folder, rows);
}

FileCalls calls_of_warm_seeks(const std::filesystem::path& folder, const std::vector<std::string>& keys) {
    RecordedFiles files;
    {
        Database database(folder, files);
        Cursor rows = database.open("sample", "name");
        seek_each(rows, keys);
        // The first time round had the nodes to read as well, so this is room enough.
        files.record.calls.reserve(files.counted);
        files.recording = true;
        seek_each(rows, keys);
        // Recording ends before the cursor and the database close, so that whatever calls their
        // closing makes stay out of the record.
        files.recording = false;
    }
    // A member is copied on return unless it is moved, and the record can hold many calls.
    return std::move(files.record);
}

} // namespace ksw::tools
