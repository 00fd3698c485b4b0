// The file that makes commits atomic. It begins with a notice in plain text, for whoever opens it, then a
// header that every reader looks at: change counters, and whether a commit is unfinished. The steps of the
// latest commit follow. A journal made before the notice has the header at its start, and no notice.
#pragma once

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/layout.h"
#include "platform/tables/format/moment.h"

#include <array>
#include <map>

namespace ksw::tables {

/// What one commit does. Files are named by their path under the folder, in UTF-8. Doing it all a second
/// time, from any point of the first, gives the same result.
struct Batch {
    struct Writes {
        std::vector<Patch> patches;
        /// What each patch's bytes held before the batch, as far as the file reached: one for each patch, or
        /// none when that is not known (a journal of version 3 or older, or a file written by name).
        std::vector<std::string> before;
        File* file = nullptr; ///< A handle to use, if the committer has one open.
    };

    /// Joins a patch to the one before it when they touch.
    void write(const std::string& name, File* file, Patch patch);
    /// The stamp of the save that last wrote a file, before the batch and after it. The batch is done
    /// again to a file only while it holds one of the two.
    struct Expectation {
        std::string name;
        std::uint64_t offset = 0;
        std::string before;
        std::string after;
    };
    void expect(Expectation expectation) { expectations.push_back(std::move(expectation)); }

    std::map<std::string, Writes> writes;
    std::vector<Expectation> expectations;
    std::vector<std::pair<std::string, std::string>> renames;
    std::vector<std::string> removals;
};

struct JournalHeader {
    static constexpr std::size_t size = 512;
    static constexpr std::size_t counter_count = 124;

    /// Each table raises the one that its name falls to, so that a commit leaves most caches standing.
    std::uint32_t counter(std::size_t index) const {
        return static_cast<std::uint32_t>(load_le({counters.data(), counters.size()}, index * 4, 4));
    }
    void raise(std::size_t index);

    /// Where the header lies: at the start of a journal without the notice, after it in one with.
    std::uint64_t offset = size;
    bool has_notice() const { return offset > 0; }
    /// Whether the folder's record of each table's latest save follows the header, as in every journal since
    /// version 3. The steps of the latest commit come after it.
    bool has_saves = false;
    /// Whether the notice names this version, whose steps keep what each part of a file held before.
    bool current = false;
    std::uint64_t saves_at() const { return offset + size; }
    std::uint64_t body_at() const;

    std::uint64_t unfinished_length = 0;
    std::uint64_t checksum = 0;
    /// As stored, since every read fetches them all and looks at few.
    std::array<char, counter_count * 4> counters{};
};

/// The folder's record of the latest save of each table, found by the table's mark. A table put back from an
/// older copy shows against it though its index and memo file were not written since. Written only once a
/// commit's files are synced, so that it never names a save that the files do not hold.
struct LatestSaves {
    static constexpr std::size_t entries = 128;
    static constexpr std::size_t size = entries * 8;

    std::optional<std::uint32_t> of(std::uint32_t mark) const;
    /// A full record gives up the entry where the mark would begin its search.
    void record(Stamp stamp);

    std::string bytes = std::string(size, '\0');
};

/// A journal that is empty or has no notice is of the old kind. Throws `WrittenByNewer` for a later
/// version's, and `Damaged` for one that names no version that there has been.
JournalHeader read_journal_header(File& journal);
/// Nothing for a journal without the record.
std::optional<LatestSaves> read_latest_saves(File& journal, const JournalHeader& header);
/// Under the write lock, with nothing unfinished: gives an older journal this version's notice, and an empty
/// record of the latest saves where it has none, keeping its counters.
void add_notice(File& journal, JournalHeader& header);
/// Under the write lock: records the save of a table as its latest, whatever was recorded.
void record_save(File& journal, const JournalHeader& header, Stamp stamp);
/// Writes the batch and syncs it. Once that has succeeded the batch will be done, by us or by the next user.
void begin_journal(File& journal, JournalHeader& header, const Batch& batch);
/// Marks the batch as no longer to be done, and records the saves of the tables that it did. Its steps stay,
/// without what the parts held before it, which zeros replace. Needs no sync when it is done, since doing it
/// twice is harmless.
void end_journal(File& journal, JournalHeader& header, const Batch* done = nullptr);
/// Nothing when the batch was not written whole, and so was never begun. Throws as `refuse_batch` does for
/// one that was written whole but cannot be read.
std::optional<Batch> read_batch(File& journal, const JournalHeader& header);
/// Throws `Damaged`, naming the journal and `repair` as the cure, for an unfinished batch that must not be
/// done: "JOURNAL holds FAULT; it was not applied."
[[noreturn]] void refuse_batch(const File& journal, const std::string& fault);
/// As above, for a save that a folder planted in the place of one of its files keeps from being carried out:
/// the cure also names that folder for removal.
[[noreturn]] void refuse_batch(const File& journal, const std::string& fault,
                               const std::filesystem::path& in_the_way);

/// Before `reserve_space`: reads what each part that the batch writes through a handle holds now, so that the
/// batch is done again only to a file that holds, byte by byte, what it held then or what the batch writes.
void read_parts_before(Batch& batch);

/// The lengths of the files before `reserve_space`.
struct Reserved {
    std::vector<std::pair<File*, std::uint64_t>> sizes;

    /// Cuts the files back, for a commit that failed before its moment: bytes past a table's counted rows
    /// then always mean damage. What cannot be cut stays as filling, which holds no row.
    void give_back() const noexcept;
};
/// Makes the files as long as the batch needs, so that a full disk shows before the commit is made. Should
/// that fail, the files are as long as they were.
Reserved reserve_space(const Batch& batch);
/// Throws `Damaged`, naming the journal, unless every step of a batch read from it changes only a table,
/// index or memo file of the folder, through no link that leads out of it and within the size that the engine
/// allows, and can be carried out (no file of it is a folder, no folder that it writes into is missing, and
/// no removal would take a folder that is not empty), and every file still holds what the batch expects of
/// it: so a journal copied in from another folder, one that is older than the files that it would change, or
/// one from a copy of the folder that was saved apart, is never done.
void check_batch(const File& journal, const Batch& batch, FileSystem& files,
                 const std::filesystem::path& folder);
/// Does and syncs every step.
void apply(const Batch& batch, FileSystem& files, const std::filesystem::path& folder);

} // namespace ksw::tables
