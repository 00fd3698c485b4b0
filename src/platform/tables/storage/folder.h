// One user's hold on a data folder: its lock, its change counters, and the making and finishing of commits.
#pragma once

#include "platform/tables/outcome.h"
#include "platform/tables/storage/folder_lock.h"
#include "platform/tables/storage/journal.h"
#include "platform/tables/storage/paths.h"

#include <set>

namespace ksw::tables {

class Folder {
public:
    Folder(std::filesystem::path path, FileSystem& files) : path_(std::move(path)), files_(files) {}

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path path_of(std::string_view name) const;
    FileSystem& files() const { return files_; }
    FoundName find(const std::string& name) const { return find_file(files_, path_, name); }
    /// Makes the journal if there is none; throws when the folder is read-only.
    void prepare_to_write();

    /// Holds nest. A write hold inside a read hold first lets go of the read lock, so that two users who
    /// both do that cannot deadlock; the read lock is taken again when it is next needed.
    class [[nodiscard]] Hold {
    public:
        Hold(Folder& folder, Intent intent) : folder_(folder), intent_(intent) { folder.enter(intent); }
        ~Hold() { folder_.leave(intent_); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Folder& folder_;
        Intent intent_;
    };
    void enter(Intent intent);
    void leave(Intent intent) noexcept;
    /// Sleeps before another try at a row lock, letting writers in meanwhile unless under a write hold.
    void pause();

    static std::size_t counter_for(const TableName& table);
    /// Moves at the first hold after each look interval, and whenever the journal was put back from another
    /// moment: each table then looks whether its files are still those that it read, as a restore or a copy
    /// put back leaves no other trace for a desk that has them open.
    std::uint32_t looks() const { return looks_; }
    /// The next hold looks, and then one in each interval.
    void set_look_interval(std::chrono::milliseconds interval) {
        look_interval_ = interval;
        next_look_ = {};
    }
    /// Under a hold: differs from its last answer whenever a table with that counter may have changed.
    std::uint64_t stamp(std::size_t counter) {
        if (!secured_)
            secure();
        return std::uint64_t{doubts_} << 32 | header_.counter(counter);
    }

    /// Under a write hold. Returns once the batch is sure to be done; after an exception it never will be.
    /// Adds to the batch what its parts held before it.
    void commit(Batch& batch, const std::set<std::size_t>& counters);
    /// Under a hold: makes sure that no power cut can have the last batch done a second time.
    void forget_last_batch();
    /// Under a hold: the latest save of the table with that mark, as the journal records it.
    std::optional<std::uint32_t> latest_save(std::uint32_t mark);
    /// Takes the write lock, and records the save as the table's latest, whatever the journal had recorded.
    void record_latest_save(Stamp stamp);
    /// Takes the write lock, and marks as finished an unfinished batch that `check_batch` refuses, keeping
    /// a copy of the journal beside it. Returns the copy's name, or nothing when there was none to set aside.
    std::optional<std::string> set_aside_refused_batch();

    /// A table found out of step as this user caught up on another user's save or looked at its files:
    /// kept until it is handed out, so that a user who only reads, or saves elsewhere, is told of it too.
    void found_out_of_step(const Damaged& fault) { found_out_of_step_.push_back(fault); }
    /// Drops what is kept of that file, since the user has just been told of it by a refusal.
    void told_of(const std::string& file) {
        std::erase_if(found_out_of_step_, [&](const Damaged& fault) { return fault.file() == file; });
    }
    [[nodiscard]] std::vector<Damaged> take_found_out_of_step() {
        return std::exchange(found_out_of_step_, {});
    }

private:
    static constexpr std::string_view journal_name = "tables.jnl";

    void secure();
    /// Whether the journal's header, read anew, comes from another moment than the finished one last read: a
    /// counter has gone back, or another save is recorded as the last though no counter moved, as when the
    /// journal was put back from a copy and saved in since.
    bool put_back_since(const JournalHeader& header) const;
    void release() noexcept;
    bool open_journal();
    bool remake_journal();
    /// Under the lock: whether the journal's name still leads to the file that was locked. If not, lets go
    /// of it, since whoever opens that name now would not meet the lock.
    bool journal_still_named();
    /// Throws when the journal is no longer named, to stop a writer that may no longer be alone.
    void keep_journal();
    void finish_unfinished();
    /// Returns the copy's name in the folder.
    std::string keep_copy_of_journal();
    void cancel_commit();

    std::filesystem::path path_;
    FileSystem& files_;
    std::unique_ptr<File> journal_;
    FileIdentity journal_identity_;
    bool writable_ = false;
    /// Whether this user has met a journal here, which is therefore missing only when it was deleted.
    bool met_journal_ = false;
    JournalHeader header_;

    /// Whether the folder's mount was found to pass its locks between computers.
    bool mount_checked_ = false;
    int holds_ = 0;
    int write_holds_ = 0;
    FolderLock lock_;
    /// Whether the header has been read, and found finished, since the lock was taken.
    bool secured_ = false;
    /// Raised when the counters cannot be relied on, which drops every cache.
    std::uint32_t doubts_ = 0;
    std::uint32_t looks_ = 0;
    std::chrono::milliseconds look_interval_{1000};
    std::chrono::steady_clock::time_point next_look_{};
    bool look_at_journal_ = false;
    /// The header as last read with nothing unfinished, which a later one must have come from.
    std::optional<JournalHeader> finished_;
    /// While `set_aside_refused_batch` runs: where the copy went.
    std::optional<std::optional<std::string>> set_aside_;
    std::vector<Damaged> found_out_of_step_;
};

} // namespace ksw::tables
