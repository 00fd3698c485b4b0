// The journal as the folder's lock, whatever becomes of the file of that name, and the forms it is met in.
#include "platform/tables/fixture.h"

#include "platform/tables/format/bytes.h"

#include <atomic>
#include <thread>

namespace ksw::tables {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view notice = "Kestrowe journal, version 4.\r\n";

class Journal : public TablesTest {
protected:
    Journal() { make("people", {"Ann"}); }

    fs::path journal() const { return folder / "tables.jnl"; }
};

struct Loss {
    const char* name;
    std::function<void(const fs::path& journal)> make;
};

const std::vector<Loss> losses{
    {"deleted", [](const fs::path& journal) { fs::remove(journal); }},
    {"replaced by an empty file",
     [](const fs::path& journal) {
         overwrite(journal.parent_path() / "empty", "");
         fs::rename(journal.parent_path() / "empty", journal);
     }},
    {"replaced by a copy of itself",
     [](const fs::path& journal) {
         fs::copy_file(journal, journal.parent_path() / "copy");
         fs::rename(journal.parent_path() / "copy", journal);
     }},
};

// Wine keeps the name of a deleted or replaced file that is open until its last handle is closed, so that the
// desks stay on the one file, and the newcomer waits as long as the holder; these tests are of the others.
#ifndef _WIN32
/// Checks that `waiter` gets the write lock only once `holder` lets go, after `meanwhile` and `at_last`.
void expect_wait(
    Database& holder, Database& waiter, const std::function<void()>& meanwhile = [] {},
    const std::function<void()>& at_last = [] {}) {
    std::atomic<bool> in = false;
    std::jthread second;
    {
        const auto writing = holder.lock_for_writing();
        meanwhile();
        second = std::jthread([&] {
            const auto their_writing = waiter.lock_for_writing();
            in = true;
        });
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(in) << "a second desk took the write lock while the first held it";
        at_last();
    }
    second.join();
    EXPECT_TRUE(in);
}

TEST_F(Journal, DeletedOrReplacedUnderAWriterKeepsADeskAtWorkWaiting) {
    std::string expected = "Ann";
    for (const Loss& loss : losses) {
        for (const Access access : {Access::shared, Access::read_only}) {
            SCOPED_TRACE(loss.name + " with a table open "s +
                         (access == Access::read_only ? "to read" : "to write"));
            Database at_work(folder);
            Cursor mine = me.open("people", "name");
            Cursor theirs = at_work.open("people", "name", access);
            expect_wait(
                me, at_work, [&] { loss.make(journal()); },
                [&] {
                    // The holder learns of it before it writes, and lets go.
                    add(mine, "Cy");
                    EXPECT_THAT(
                        error_of([&] { std::ignore = mine.commit(); }),
                        HasSubstr("tables.jnl was deleted or replaced while this desk held it locked"));
                });
            ASSERT_TRUE(mine.commit());
            expected += " Cy";
            EXPECT_EQ(names(theirs), expected);
            EXPECT_TRUE(contents(journal()).starts_with(notice));

            // From then on the desks at work and a newcomer meet at one lock.
            Database newcomer(folder);
            expect_wait(me, newcomer);
            expect_wait(newcomer, at_work);
        }
    }
    EXPECT_THAT(verify(me, "people"), IsEmpty());
}

// A desk that first comes after the loss cannot meet a lock on a file that has lost its name. The holder
// finds out before it writes, so their commits never overlap, and they meet from the next lock on.
TEST_F(Journal, DeletedOrReplacedUnderAWriterStopsItBeforeItWritesBesideANewcomer) {
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        Cursor mine = me.open("people", "name");
        {
            const auto writing = me.lock_for_writing();
            loss.make(journal());
            Database newcomer(folder);
            Cursor theirs = newcomer.open("people", "name");
            add(theirs, "Bob");
            ASSERT_TRUE(theirs.commit());
            add(mine, "Cy");
            EXPECT_THAT(error_of([&] { std::ignore = mine.commit(); }),
                        HasSubstr("tables.jnl was deleted or replaced while this desk held it locked"));
        }
        ASSERT_TRUE(mine.commit());
        EXPECT_EQ(names(mine), names(other.open("people", "name")));
        EXPECT_THAT(verify(me, "people"), IsEmpty());
    }
    EXPECT_EQ(names(me.open("people", "name")), "Ann Bob Bob Bob Cy Cy Cy");
}
#endif

TEST_F(Journal, OfEveryFormerKindStillWorksAndGetsItsNotice) {
    {
        Cursor people = me.open("people", "name");
        add(people, "Bob");
        ASSERT_TRUE(people.commit());
    }
    const std::string made = contents(journal());
    ASSERT_TRUE(made.starts_with(notice));
    EXPECT_THAT(made, HasSubstr("Never delete"));

    std::mt19937 random(7);
    std::string garbage(700, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(random());
    const std::vector<std::pair<const char*, std::string>> formers{
        {"none", ""}, {"empty", ""}, {"without a notice", made.substr(512)}, {"garbage", garbage}};
    for (const auto& [name, bytes] : formers) {
        SCOPED_TRACE(name);
        if (name == "none"s)
            fs::remove(journal());
        else
            overwrite(journal(), bytes);
        Database reader(folder);
        Database writer(folder);
        Cursor seen = reader.open("people", "name");
        EXPECT_EQ(names(seen), "Ann Bob");
        Cursor changed = writer.open("people", "name");
        ASSERT_TRUE(changed.write_value("name", "Abe"s));
        EXPECT_EQ(names(seen), "Abe Bob");
        EXPECT_TRUE(contents(journal()).starts_with(notice));
        ASSERT_TRUE(changed.write_value("name", "Ann"s));
    }
}

// A desk that died in a commit under an older Kestrowe left its journal without the notice.
TEST_F(Journal, WithoutANoticeHasItsUnfinishedCommitDone) {
    std::map<fs::path, std::string> before;
    for (const char* name : {"people.dbf", "people.cdx", "people.fpt"})
        before[folder / name] = contents(folder / name);
    {
        Cursor people = me.open("people", "name");
        ASSERT_TRUE(people.write_value("name", "Abe"s));
    }
    // The header follows the notice, the record of the latest saves the header, and the last commit's steps
    // the record. A journal without the notice has its steps right after its header.
    const std::string made = contents(journal());
    constexpr std::size_t steps = 2048;
    const std::uint64_t sum = load_le(made, 520, 8);
    std::size_t length = 1;
    while (steps + length <= made.size() && checksum(std::string_view(made).substr(steps, length)) != sum)
        ++length;
    ASSERT_LE(steps + length, made.size());
    for (const auto& [file, bytes] : before)
        overwrite(file, bytes);
    overwrite(journal(), le_bytes(8, length) + made.substr(520, 504) + made.substr(steps));

    Database later(folder);
    EXPECT_EQ(names(later.open("people", "name")), "Abe");
    EXPECT_TRUE(contents(journal()).starts_with(notice));
    EXPECT_THAT(verify(later, "people"), IsEmpty());
}

// A desk not yet updated must not take a newer desk's journal for damage, which only the backup mends.
TEST_F(Journal, OfANewerVersionNamesTheVersionToInstallAndIsLeftAsItIs) {
    std::string later = "Kestrowe journal, version 5.\r\n";
    later.resize(1024, '\0');
    overwrite(journal(), later);
    const std::string named =
        "tables.jnl was written by a newer Kestrowe (version 5); install that version on "
        "this desk.";
    EXPECT_THAT(error_of([&] { me.open("people"); }), HasSubstr(named));
    EXPECT_THAT(error_of([&] { (void)me.lock_for_writing(); }), HasSubstr(named));
    try {
        verify(other, "people");
        ADD_FAILURE() << "verify read a newer journal.";
    } catch (const Error& error) {
        EXPECT_EQ(cure_for(error), Cure::newer_program);
    }
    EXPECT_THAT(error_of([&] { (void)set_aside_journal(other); }), HasSubstr(named));
    EXPECT_EQ(contents(journal()), later);

    std::string unknown = "Kestrowe journal, version 1.\r\n";
    unknown.resize(1024, '\0');
    overwrite(journal(), unknown);
    EXPECT_THAT(error_of([&] { Database(folder).open("people"); }),
                HasSubstr("tables.jnl is damaged: its first line names a version that this Kestrowe does not "
                          "know"));
}

// A journal of the version before keeps its counters and its record of the latest saves, and takes this
// version's notice at the next save.
TEST_F(Journal, OfTheVersionBeforeIsDoneAndTakesTheNotice) {
    {
        Cursor people = me.open("people", "name");
        ASSERT_TRUE(people.write_value("name", "Abe"s));
    }
    std::string older = contents(journal());
    std::string_view("Kestrowe journal, version 3.\r\n").copy(&older[0], notice.size());
    overwrite(journal(), older);
    Database later(folder);
    EXPECT_EQ(names(later.open("people", "name")), "Abe");
    EXPECT_EQ(contents(journal()), older);
    Cursor people = later.open("people", "name");
    ASSERT_TRUE(people.write_value("name", "Ann"s));
    EXPECT_TRUE(contents(journal()).starts_with(notice));
    EXPECT_THAT(verify(later, "people"), IsEmpty());
}

} // namespace
} // namespace ksw::tables
