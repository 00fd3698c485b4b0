// Damaged files, full and read-only disks, killed processes, and the number of calls that work takes.
#include "platform/tables/fixture.h"
#include "support/disk/sample_table.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <csignal>
#endif

namespace ksw::tables {
namespace {

using ::testing::Contains;
using testing::SimulatedDisk;

TEST(Damage, IsNamedWithItsFile) {
    // The bytes decide the numbers in the messages: E8 01, low byte first, is 488, and four bytes
    // of FF make a count of 4294967295.
    const struct {
        std::string file;
        std::size_t offset;
        std::string bytes; ///< None cuts the file off there.
        std::string fault;
    } cases[] = {
        {"dbf", 10, "", "ends before byte 32"},
        {"dbf", 1000, "", "too short for its 25 rows"},
        {"dbf", 4, "\xFF\xFF\xFF\xFF", "too short for its 4294967295 rows"},
        {"dbf", 8, "\xE8\x01", "its header is 488 bytes long, where its fields take 456"},
        {"dbf", 43, "Y", "unsupported type \"Y\""},
        {"dbf", 48, "\x05", "row length"},
        {"dbf", 456 + 121, "2023023", "\"born\" holds \"2023023"},
        {"fpt", 6, "\0\0"s, "block size"},
        {"fpt", 516 + 64 * 12, "\x7F", "runs past its end"},
        {"cdx", 2000, "", "past the end of the file"},
        {"cdx", 1024 + 8, "\0\4\0\0"s, "out of order"},
        {"cdx", 1024 + 2, "\xFF\xFF", "more keys than it has room for"},
    };
    const auto sound = testing::disk_with_sample_table();
    for (const auto& [file, offset, bytes, fault] : cases) {
        // Each case damages its own copy, so that no fault carries over into the next.
        SimulatedDisk disk(*sound);
        std::string& damaged = disk.contents("data/sample." + file);
        // With no bytes given, the count to replace is the file's whole size, which replace()
        // limits to what follows the offset, so the file ends there. Otherwise as many bytes are
        // overwritten as are put in, and the length stays the same.
        damaged.replace(offset, bytes.empty() ? damaged.size() : bytes.size(), bytes);
        EXPECT_THAT(testing::exercise_sample_table(disk),
                    Contains(AllOf(HasSubstr("sample." + file), HasSubstr(fault))));
    }
    // The undamaged table must give no complaint, or the matches above would prove little.
    EXPECT_THAT(testing::exercise_sample_table(*sound), IsEmpty());
}

TEST(Damage, AnIndexOfOtherRowsIsFoundOutAndMendedByARebuild) {
    const auto disk = testing::disk_with_sample_table();
    Database database("data", *disk);
    // This has to be a copy taken before the write, since contents() gives access to the disk's
    // own bytes.
    const std::string old_index = disk->contents("data/sample.cdx");
    ASSERT_TRUE(database.open("sample").write_value("name", "changed"s));
    disk->contents("data/sample.cdx") = old_index;
    EXPECT_THAT(verify(database, "sample"),
                ElementsAre(HasSubstr("sample.cdx is damaged: it is older than sample.dbf")));
    // Reading in name order needs the index, so the stale one must be refused here and not give
    // rows in an outdated order.
    EXPECT_THAT(error_of([&] { names(database.open("sample", "name")); }),
                HasSubstr("run kestrowe-setup reindex data, which rebuilds the indexes."));
    rebuild_tags(database, "sample", {{"name", "name"}});
    EXPECT_THAT(verify(database, "sample"), IsEmpty());
}

TEST(Disk, WhenFullKeepsTheLastCommitAndThePendingOne) {
    const auto start = testing::disk_with_sample_table();
    bool stored = false;
    // Each round allows 100 bytes more than the last, so the disk fills up at a later point of the
    // commit each time, until one goes through.
    for (std::uint64_t space = 0; !stored; space += 100) {
        SimulatedDisk disk(*start);
        Database me("data", disk);
        Database other("data", disk);
        Cursor rows = me.open("sample", "name");
        const std::string before = names(rows);
        add(rows, "new");
        // The long memo makes the .fpt file grow as well, so that all three files need space in
        // the one commit.
        rows.set_value("notes", std::string(900, 'm'));
        const auto lengths = [&disk] {
            return std::to_string(disk.contents("data/sample.dbf").size()) + " " +
                   std::to_string(disk.contents("data/sample.fpt").size()) + " " +
                   std::to_string(disk.contents("data/sample.cdx").size());
        };
        const std::string lengths_before = lengths();
        disk.free_space = space;
        // If commit() throws, the assignment does not happen and stored stays false, which keeps
        // the loop going.
        const std::string error = error_of([&] { stored = static_cast<bool>(rows.commit()); });
        // The second user must see either the table as it was or the whole new row, with nothing
        // in between.
        EXPECT_EQ(names(other.open("sample", "name")), stored ? names(rows) : before);
        if (!stored) { // Or rows past the count would be taken for damage.
            EXPECT_EQ(lengths(), lengths_before) << space;
        }
        // A commit that failed for want of space must keep its row pending, so that it can be
        // tried again.
        EXPECT_EQ(rows.has_changes(), error.ends_with("the disk is full."));
        // With space again, the same cursor commits what it kept. In the last round nothing is
        // pending, and commit() must still succeed.
        disk.free_space = UINT64_MAX;
        ASSERT_TRUE(rows.commit());
        EXPECT_THAT(verify(other, "sample"), IsEmpty());
    }
}

TEST(Disk, WhenReadOnlyCanBeReadAndSaysWhyNotWritten) {
    const auto disk = testing::disk_with_sample_table();
    disk->read_only = true;
    Database database("data", *disk);
    EXPECT_THAT(error_of([&] { database.open("sample"); }), HasSubstr("read-only"));
    const Cursor reader = database.open("sample", "name", Access::read_only);
    EXPECT_EQ(reader.count(), 24);
    // Asked again while the reader is open, since a table already open for reading must not let a
    // writing open through.
    EXPECT_THAT(error_of([&] { database.open("sample"); }), HasSubstr("read-only"));
}

TEST(Disk, AStepWithSixChildrenTakesAtMostFortyCalls) {
    SimulatedDisk disk;
    Database me("data", disk);
    Database other("data", disk);
    std::vector<Cursor> cursors;
    for (int table = 0; table < 8; ++table) {
        int count = 0;
        const std::string name = "t" + std::to_string(table);
        // The callback's false ends the table, so the values set in call 3001 are dropped and 3000
        // rows remain, with ids 1000 to 3999.
        create_table(me, name, people_fields, {people_tags[0], people_tags[1]}, [&count](Record& row) {
            row.set_value("id", std::to_string(1000 + count));
            // 7919 and 3000 share no factor, so each number below 3000 comes up once, in scattered
            // order: rows 0, 1 and 2 get 0, 1919 and 838. A step by name thus sends the children
            // to distant ids.
            row.set_value("name", std::to_string(count * 7919 % 3000));
            row.set_value("notes", "memo"s);
            return ++count <= 3000;
        });
        cursors.push_back(me.open(name, table == 0 ? "name" : "id"));
    }
    // Taken only once the vector has stopped growing, since a reallocation would leave the
    // reference dangling.
    Cursor& parent = cursors[0];
    for (std::size_t child = 1; child <= 6; ++child)
        parent.relate(cursors[child], "id");
    for (int step = 0; step < 100; ++step) {
        // Another user changes a table that is not among the parent's children, so the step must
        // stay cheap although the database has changed. The count is reset afterwards, which
        // leaves this write out of it.
        ASSERT_TRUE(other.open("t7").write_value("name", std::to_string(step)));
        disk.calls = 0;
        {
            // One reading lock spans the whole step. It is released at the end of the block,
            // before the count is checked, so its release counts too.
            const auto reading = me.lock_for_reading();
            parent.unlock_row();
            parent.next();
            ASSERT_TRUE(parent.lock_row());
            // Reading the last child's memo makes sure that the count covers a child that was
            // really moved and its .fpt file.
            ASSERT_EQ(text(cursors[6], "notes"), "memo");
        }
        ASSERT_LE(disk.calls, 40) << step;
    }
}

// The doomed user runs in a process of its own. On POSIX GoogleTest forks it; on Windows it starts this
// program anew, whose fixture makes a folder of its own, so the doomed process is told ours by name.
#ifdef _WIN32
constexpr UINT killed = 9;
const auto was_killed = ::testing::ExitedWithCode(killed);
constexpr const wchar_t* folder_variable = L"KESTROWE_DOOMED_FOLDER";

// Ends the process without running destructors, so no lock is released by the program itself.
void die_at_once() {
    TerminateProcess(GetCurrentProcess(), killed);
}

/// In the doomed process, gives back its fixture's folder, which it does not use.
std::filesystem::path doomed_folder(const std::filesystem::path& ours) {
    // The variable is set only in a process that the test started, which then works in the folder
    // it names. Its own is still empty, as remove() requires of a folder.
    if (const wchar_t* given = _wgetenv(folder_variable); given != nullptr && *given != 0) {
        std::filesystem::remove(ours);
        return given;
    }
    // The process that the death test starts inherits this variable, so it must be set before
    // EXPECT_EXIT.
    _wputenv_s(folder_variable, ours.c_str());
    return ours;
}

// An empty value removes the variable, so that a later death test in this process does not take
// itself for the doomed one.
void forget_doomed_folder() {
    _wputenv_s(folder_variable, L"");
}
#else
const auto was_killed = ::testing::KilledBySignal(SIGKILL);

// SIGKILL cannot be caught, so neither handlers nor destructors run.
void die_at_once() {
    std::raise(SIGKILL);
}

// A forked process has the fixture's memory, path included, so there is nothing to pass on.
std::filesystem::path doomed_folder(const std::filesystem::path& ours) {
    return ours;
}

void forget_doomed_folder() {}
#endif

using KilledProcessDeathTest = TablesTest;

TEST_F(KilledProcessDeathTest, LeavesItsCommitsAndNoLocks) {
    const std::filesystem::path shared = doomed_folder(folder);
    // Only the process that owns the folder makes the table. A doomed process that was started
    // anew finds it there already.
    if (shared == folder)
        make("people", {"Ann"});
    const auto work_and_die = [&shared] {
        Database doomed(shared);
        // The process dies holding exclusive access, the writing lock and a row lock, and none of
        // them may outlive it.
        Cursor people = doomed.open("people", "", Access::exclusive);
        const auto writing = doomed.lock_for_writing();
        // If the lock or the write fails, the function returns without dying, and EXPECT_EXIT
        // reports that.
        if (people.lock_row() && people.write_value("name", "Bea"s))
            die_at_once();
    };
    EXPECT_EXIT(work_and_die(), was_killed, "");
    forget_doomed_folder();
    // Ordinary access succeeds only if the exclusive access is gone. The fixture's users have
    // their retries set to 0, so the usual number is asked of a new Database below.
    Cursor people = other.open("people");
    // Windows frees a dead process's locks in its own time, which the usual retries cover.
    EXPECT_TRUE(people.lock_row(Database(folder).retries()));
    EXPECT_EQ(text(people), "Bea");
}

} // namespace
} // namespace ksw::tables
