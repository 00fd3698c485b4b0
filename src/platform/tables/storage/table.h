// The open files of one table, shared by all of one user's cursors on it.
#pragma once

#include "platform/tables/format/memo_file.h"
#include "platform/tables/index/index_file.h"
#include "platform/tables/outcome.h"
#include "platform/tables/storage/folder.h"
#include "platform/tables/storage/table_locks.h"

#include <unordered_map>

namespace ksw::tables {

/// A table whose count of saves has reached the largest value that its header holds: it takes no further
/// save until `stamp_afresh` gives it and its companions a new mark.
class SavesRunOut : public Damaged {
public:
    using Damaged::Damaged;
};

/// For the table of that file, whose count of saves has run out, in the folder.
SavesRunOut saves_run_out(const std::filesystem::path& table, const std::filesystem::path& folder);

class Table {
public:
    struct Options {
        bool writing = true;
        bool with_index = true;
        /// Opens a table older than the journal's record of it, which otherwise throws, so that every file
        /// out of step can be named; it takes no change.
        bool checking = false;
    };
    /// Throws `InUse` while another user has it exclusively. Fields and tags cannot change while it is open.
    Table(Folder& folder, const TableName& name, Options options);

    Folder& folder() const { return folder_; }
    const TableName& name() const { return name_; }
    /// The same names as the disk spells them.
    const TableName& file_names() const { return file_names_; }
    const Layout& layout() const { return header_.layout; }
    File& file() const { return *file_; }
    /// Null when it has none.
    IndexFile* index() { return index_ ? &*index_ : nullptr; }
    MemoFile& memos();
    TableLocks& locks() { return locks_; }
    bool marked_as_indexed() const { return header_.has_index; }
    std::vector<TagSpec> tags() const;
    /// Throws `Error` when there is no such tag.
    Tag& tag(std::string_view name);
    void require_writable() const;
    /// Under a hold, after `catch_up`: throws `Damaged` when the file holds rows past its count, which an
    /// append would write over and a pack would drop. Reads go on meanwhile.
    void require_all_rows_counted();
    /// Throws `Damaged` when the memo file was not last written by the save that the table records, as when
    /// one of them was put back from another moment or belongs to another folder: a save would write beside
    /// it, and the memo writer could give out a block that a row already points to. Reads go on meanwhile.
    bool in_step() const { return !rewritten_ && !index_discord_ && !stale_ && !discord_; }
    /// Throws, besides, `SavesRunOut` for a table at its last save.
    void require_in_step() const {
        for (const std::optional<Damaged>* discord : {&rewritten_, &index_discord_, &stale_, &discord_}) {
            if (*discord) {
                told_ = (*discord)->what();
                throw **discord;
            }
        }
        if (moment_.at_last_save())
            throw out_of_saves();
    }
    /// Under the write hold of a commit, after `catch_up`: throws `Damaged` when the table is out of step,
    /// or when its file is no longer the one that this user opened under its name, or no longer holds the
    /// count and the moment that were read from it, as after a copy put back over it. A table out of step
    /// first opens its files again, since they may have been mended meanwhile. Costs a call for the name and
    /// one read of the header.
    void require_as_read();
    /// Under the write hold of a commit, before it writes a companion: throws `Damaged` when the companion's
    /// name no longer leads to the file that this user opened.
    void require_still_named(const File& companion);
    /// What a commit throws for a file that was replaced while this user had it open. What is cached of
    /// the table is dropped, and its files are opened again before the next read.
    Damaged replaced(const File& file);
    /// Whether the header of the table's file holds other fields than this user read, as when another program
    /// has added, dropped, renamed or widened one while the table was open. Reads the header.
    bool fields_rewritten() const;
    /// What a save, and a read whose keys disagree, throw for such a table from then on: the rows are no
    /// longer where this user reads them, so the cure is the one that takes the table as the other program
    /// left it, and a start of the program that reads its new fields.
    Damaged rewritten();
    /// Set once the table is found rewritten: from then on a read of its rows throws it, since they are no
    /// longer where this user would read them.
    const std::optional<Damaged>& rewritten_fault() const { return rewritten_; }
    SavesRunOut out_of_saves() const { return saves_run_out(file_->path(), folder_.path()); }
    /// Every file out of step with the others, each with what mends it.
    std::vector<Damaged> discords() const;

    /// Under a hold on the folder: drops what is cached if another user has written. Rows, tags and the
    /// numbers below may be read only after this.
    /// What it knows is checked against the files and the journal's record, never taken from the files: a
    /// file put back or replaced meanwhile is read as it is and refuses saves in the words of the open, and
    /// a header that counts rows that the file no longer holds throws as at the open. Now and then, and
    /// whenever the journal seems put back, it also looks whether the files are still those that it read,
    /// as nothing else shows a copy put back while nobody saved.
    void catch_up() {
        // Inline, since walks ask at every row and almost always in vain.
        if (const std::uint64_t stamp = folder_.stamp(counter_); stamp != stamp_)
            read_again(stamp);
        else if (folder_.looks() != looked_)
            look_again();
    }
    std::int64_t rows() const { return rows_; }
    /// The save that last wrote the table, as `catch_up` last read it.
    const TableMoment& moment() const { return moment_; }
    /// Moves with every change.
    std::uint64_t version() const { return version_; }
    /// Moves with every change that this user's cursors were not told of.
    std::uint64_t outside_version() const { return outside_version_; }

    std::size_t counter() const { return counter_; }
    /// After this user's own commit, which has kept the caches up.
    void committed(std::int64_t rows, const TableMoment& moment);
    /// Drops all that is cached.
    void forget();

    /// A field from the bytes of a row, or from the memo file.
    Value value(std::string_view row, std::size_t field);

private:
    void read_again(std::uint64_t stamp);
    /// Whether every file's name still leads to the file that this user has open.
    bool still_named() const;
    /// Reads the companions' stamps again, and compares all three files with each other and the record.
    void check_again(const Counts& before);
    /// The journal's record of the table's latest save, as it stands now.
    std::optional<std::uint32_t> latest_known();
    void look_again();
    /// After the files were compared anew: a fault that the user has not been told of is kept in the folder
    /// for the desk to name, once.
    void note_found();
    void drop_memo_cache();
    void read_counts_again(std::uint64_t stamp, bool check_size);
    /// Opens every file of the table again, where its name leads to another file now, and reads them anew.
    void reopen();
    void open_files_again();
    /// Compares the companions' stamps with the table's record of them, as the files were opened.
    void check_companions();
    /// The whole rows in the file.
    std::uint64_t rows_held() const;
    void check_memos();
    std::optional<Damaged> stamp_unknown_beside(std::uint32_t companion_mark, const std::string& companion);
    bool companions_agree_without_table() const;
    std::unique_ptr<File> open_rows(bool writing);
    std::unique_ptr<File> open_companion(std::string& name);
    std::string memo_text(std::uint32_t block);

    Folder& folder_;
    TableName name_;
    TableName file_names_;
    OpenMode mode_ = OpenMode::update;
    std::unique_ptr<File> file_;
    /// Of each file as this user opened it.
    FileIdentity identity_;
    FileIdentity index_identity_;
    FileIdentity memos_identity_;
    /// Set when a commit found a file replaced, which `catch_up` then opens again.
    bool reopen_ = false;
    /// Set once the table's fields are found changed by another program; kept until the table is closed.
    std::optional<Damaged> rewritten_;
    TableHeader header_;
    TableLocks locks_;
    std::optional<MemoFile> memos_;
    std::optional<IndexFile> index_;

    std::size_t counter_;
    std::optional<std::uint64_t> stamp_;
    std::uint32_t looked_ = 0;
    /// The table as this user read it before a look found its file moved, which its next save compares.
    struct View {
        FileIdentity identity;
        Counts counts;
    };
    std::optional<View> looked_from_;
    /// Set when this user's own save wrote the index or the memo file, whose stamps the next look reads.
    bool restamped_ = false;
    /// The journal's record when the files were last compared.
    std::optional<std::uint32_t> checked_latest_;
    std::int64_t rows_ = 0;
    TableMoment moment_;
    std::optional<Damaged> discord_;
    /// A table older than the journal's record of its latest save.
    std::optional<Damaged> stale_;
    /// Set when the memo file belongs to another table or folder, whose texts no row may show.
    bool foreign_memos_ = false;
    /// Thrown by every use of a tag, so that no list shows part of the table as if it were all.
    std::optional<Damaged> index_discord_;
    /// The words of the fault that the user was last told of, or that was last kept for telling; empty while
    /// the table is in step. The open names its own faults.
    mutable std::string told_;
    std::uint64_t version_ = 0;
    std::uint64_t outside_version_ = 0;
    std::unordered_map<std::uint32_t, std::string> memo_cache_;
    std::size_t memo_cache_bytes_ = 0;
};

/// Where the rows' memos lie in a memo file.
struct MemoReach {
    /// Row and field of each memo that lies past the file's free space, as in a file older than the rows.
    std::vector<std::pair<RecordNumber, std::size_t>> lost;
    /// Whether a memo lies inside the file where no text of it begins, or the file's texts cannot be walked:
    /// the file is not the one that the rows were written with.
    bool stray = false;
};
/// Walks the memo file and then every row. The table must have caught up.
MemoReach reach_of(Table& table, const MemoFile& memos);

/// Makes a table under a hold on its folder, so that no job can swap its files meanwhile.
std::unique_ptr<Table> open_table(Folder& folder, const TableName& name, Table::Options options);

} // namespace ksw::tables
