// Files that are each well formed but belong to another moment or another folder: an index or a memo file
// put back from an older copy, rows added by a program that knows nothing of the index, a journal copied in.
#include "platform/tables/fixture.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/format/file_access.h"
#include "platform/tables/format/moment.h"
#include "platform/tables/storage/journal.h"
#include "support/disk/outside_folder.h"

#ifndef _WIN32
#include <atomic>
#include <iostream>
#include <thread>
#include <unistd.h>
#endif

namespace ksw::tables {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Field;

// Builds folders whose table, index, memo file and journal do not belong together, and checks that
// the engine names the file out of step, offers the right cure and leaves the bytes alone until
// that cure is run. Most tests follow one path: copy a file's bytes, save something through a
// cursor, write the old bytes back, then open the folder through a new Database, which has seen
// nothing of the earlier state. The helpers rewrite files byte by byte, at the offsets of the
// stamps and of the journal's header, so they depend on those layouts.
constexpr std::size_t journal_header = JournalHeader::size;
/// The notice, the header, and the record of the latest saves come before the steps.
constexpr std::size_t journal_body = journal_header + JournalHeader::size + LatestSaves::size;

// The name tag is searched by upper-case keys, so Ann is sought as ANN. The letter is taken as
// unsigned char because toupper is undefined for negative values.
std::string upper(std::string_view name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char letter) { return std::toupper(letter); });
    return key;
}

// Each test starts with Ann as record 1 and Bob as record 2, made in the constructor; expected
// record numbers and row counts rest on that. The Database that a helper is given decides whose
// view is used: one that has already read the files, or a new one.
class Moments : public TablesTest {
protected:
    Moments() { make("people", {"Ann", "Bob"}); }

    fs::path file(const char* name) const { return folder / name; }

    /// The bytes of the table's three files, by name.
    using TableFiles = std::map<std::string, std::string>;
    // Leaves out the journal, so a test can put the table back to an earlier moment while the
    // journal still records the later saves.
    TableFiles table_files() const {
        TableFiles files;
        for (const char* name : {"people.dbf", "people.cdx", "people.fpt"})
            files[name] = contents(file(name));
        return files;
    }
    // Overwrites the named files and touches nothing else in the folder. The target may be another
    // folder, which is how a table is moved together with its own moment.
    static void put_back(const TableFiles& files, const fs::path& into) {
        for (const auto& [name, bytes] : files)
            overwrite(into / name, bytes);
    }

    void write_notes(std::string_view name, const std::string& notes) { write_notes(me, name, notes); }
    // Saves through a cursor of its own, which is gone when the method returns. The ASSERTs end
    // just this method, so a failure is recorded but the calling test goes on.
    void write_notes(Database& user, std::string_view name, const std::string& notes) {
        Cursor people = user.open("people", "name");
        ASSERT_TRUE(people.seek(upper(name)));
        people.set_value("notes", notes);
        ASSERT_TRUE(people.commit());
    }

    // EXPECT stands here because ASSERT cannot be used in a function that returns a value.
    std::string notes_of(Database& user, std::string_view name) {
        Cursor people = user.open("people", "name");
        EXPECT_TRUE(people.seek(upper(name)));
        return std::get<std::string>(people.value("notes"));
    }
};

/// The journal as a desk leaves it that dies once it has synced the last commit's steps: the steps stay in
/// the journal after a commit, so only the header's length and checksum must say that they are unfinished.
std::string unfinished(const std::string& journal) {
    // The header begins with the length of the steps in 8 bytes, followed by their checksum in 8
    // more. The checksum of the last commit is still there, so it can tell how long the steps
    // were.
    const std::uint64_t sum = load_le(journal, journal_header + 8, 8);
    // Tries each length until the checksum fits. If the last commit's steps took 120 bytes, the
    // first 119 prefixes fail, the 120th matches, and 120 is written back as the length; the
    // checksum already fits and stays.
    for (std::size_t length = 1; journal_body + length <= journal.size(); ++length) {
        if (checksum(std::string_view(journal).substr(journal_body, length)) == sum) {
            std::string armed = journal;
            store_le(armed, journal_header, 8, length);
            return armed;
        }
    }
    ADD_FAILURE() << "The journal holds no steps of a commit.";
    return journal;
}

/// A journal whose unfinished save is the given steps, as someone might craft it.
std::string crafted(const std::string& journal, const std::string& steps) {
    // Keeps the notice, the header and the record of the latest saves of a real journal, and gives
    // the new steps a matching length and checksum. A refusal is then owed to what the steps say,
    // not to a header that does not fit them.
    std::string made = journal.substr(0, journal_body);
    store_le(made, journal_header, 8, steps.size());
    store_le(made, journal_header + 8, 8, checksum(steps));
    return made + steps;
}

// One step is its kind, the length of its name, an offset, the count of its bytes, then the name
// and the bytes. A write of "x" to people.dbf takes 1 + 4 + 4 + 8 + 10 + 1 = 28 bytes. For a
// renaming, the bytes hold the new name.
std::string step(char kind, const std::string& name, std::uint64_t offset, const std::string& bytes) {
    return kind + le_bytes(4, name.size()) + le_bytes(4, offset) + le_bytes(8, bytes.size()) + name + bytes;
}

/// What a plain DBF writer does to append a row: the row where the end mark was, a new end mark and a
/// higher count, and nothing to the index or to header bytes that it does not know.
void append_as_another_program(const fs::path& table, const std::string& name) {
    std::string bytes = contents(table);
    // A DBF header holds the row count at byte 4, its own length at byte 8 and the length of a row
    // at byte 10. With a header of 300 bytes and 2 rows of 50, the rows end at 400, where the end
    // mark stands.
    const std::uint64_t rows = load_le(bytes, 4, 4);
    const std::uint64_t row_length = load_le(bytes, 10, 2);
    const std::uint64_t end = load_le(bytes, 8, 2) + rows * row_length;
    std::string row(row_length, ' ');
    // Byte 0 of a row is its deletion mark, and a blank there means a live row. The name is
    // written from byte 1, so this relies on it being the table's first field.
    name.copy(&row[1], name.size());
    std::fill(row.end() - 4, row.end(), '\0'); // The empty memo.
    // Cuts off the old end mark, and whatever might follow it, so that the new row starts right
    // behind the last one.
    bytes.resize(end);
    bytes += row + '\x1A';
    store_le(bytes, 4, 4, rows + 1);
    overwrite(table, bytes);
}

// The index remembers how many rows it covers, so the third row shows up as a difference between 2
// and 3. Opening and looking for faults must leave the table as it is; rebuilding the tags reads
// the new row into the index.
TEST_F(Moments, RowsAddedByAnotherProgramAreNamedUntilTheIndexIsRebuilt) {
    append_as_another_program(file("people.dbf"), "Cyd");
    const std::string table = contents(file("people.dbf"));
    EXPECT_THAT(error_of([&] { me.open("people", "name"); }),
                HasSubstr("people.cdx is damaged: it knows 2 rows of people.dbf, which holds 3 rows: another "
                          "program has added rows"));
    const std::vector<Fault> faults = find_faults(other, "people");
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_EQ(faults[0].cure, Cure::rebuild_tags);
    EXPECT_EQ(contents(file("people.dbf")), table);

    rebuild_tags(me, "people", people_tags);
    EXPECT_EQ(names(me.open("people", "name")), "Ann Bob Cyd");
    EXPECT_THAT(verify(me, "people"), IsEmpty());
}

// The older memo file holds Ann's text but not Bob's, which was written after the copy. Reading
// what is there goes on, while any save is refused, since new texts could land where Bob's row
// already points.
TEST_F(Moments, AnOlderMemoFileTakesNoSaveAndKeepsEveryTextThatARowPointsTo) {
    write_notes("Ann", "Ann's injuries");
    const std::string older = contents(file("people.fpt"));
    write_notes("Bob", "Bob's injuries");
    overwrite(file("people.fpt"), older);

    // A new Database has nothing in memory from the files before they were exchanged, as a desk
    // that starts later.
    Database later(folder);
    EXPECT_EQ(notes_of(later, "Ann"), "Ann's injuries");
    Cursor people = later.open("people", "name");
    ASSERT_TRUE(people.seek("ANN"s));
    people.set_value("notes", "Ann's new injuries"s);
    EXPECT_THAT(error_of([&] { (void)people.commit(); }),
                HasSubstr("people.fpt is damaged: it is older than people.dbf"));
    // A refused commit keeps the user's changes waiting, so nothing typed is lost.
    EXPECT_TRUE(people.has_changes());
    // Putting the notes back to the stored text leaves the name as the real change. Even this
    // save, which needs no new memo, is refused.
    people.set_value("notes", "Ann's injuries"s);
    people.set_value("name", "Anne"s);
    EXPECT_THAT(error_of([&] { (void)people.commit(); }), HasSubstr("It takes no new memo"));
    EXPECT_EQ(contents(file("people.fpt")), older);

    const std::vector<Fault> faults = find_faults(later, "people");
    ASSERT_FALSE(faults.empty());
    EXPECT_THAT(faults[0].text, HasSubstr("people.fpt is damaged: it is older than people.dbf, as a copy put "
                                          "back from an older moment would be: it does not hold 1 text"));
    EXPECT_EQ(faults[0].cure, Cure::take_as_it_is);
}

// The office has no newer copy of the memo file: what it lacks is lost either way, and the rest goes on.
TEST_F(Moments, AnOlderMemoFileIsTakenAsItIsWithTheTextsThatItLacksEmptied) {
    write_notes("Ann", "Ann's injuries");
    const std::string older = contents(file("people.fpt"));
    write_notes("Bob", "Bob's injuries");
    // Kept for the end of the test, where the lost file turns up again after the older one has
    // been taken.
    const std::string lost = contents(file("people.fpt"));
    overwrite(file("people.fpt"), older);

    Database later(folder);
    const std::vector<Fault> faults = find_faults(later, "people");
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_THAT(
        faults[0].text,
        HasSubstr("it does not hold 1 text that rows of people.dbf point to. It takes no new memo, and "
                  "people.dbf no change, until the people.fpt that goes with people.dbf is put back from "
                  "the backup of " +
                  folder.generic_string() + ". If no newer people.fpt is left, run kestrowe-setup repair " +
                  folder.generic_string() +
                  ", which takes it as it is and empties the texts that it does not hold, naming each."));
    EXPECT_EQ(faults[0].cure, Cure::take_as_it_is);

    const TakenAsItIs taken = take_as_it_is(later, "people");
    EXPECT_TRUE(taken.memos_older);
    // Bob is record 2, and his notes are the one text written after the copy. Ann's text is in the
    // older file and must survive.
    EXPECT_THAT(taken.emptied, ElementsAre(std::pair<RecordNumber, std::string>(2, "notes")));
    rebuild_tags(later, "people", people_tags);
    EXPECT_THAT(verify(later, "people"), IsEmpty());
    EXPECT_EQ(notes_of(later, "Ann"), "Ann's injuries");
    EXPECT_EQ(notes_of(later, "Bob"), "");
    write_notes(later, "Bob", "typed again");
    EXPECT_EQ(notes_of(later, "Bob"), "typed again");
    // With nothing out of step any more, a second call has nothing to take and reports so.
    EXPECT_FALSE(take_as_it_is(later, "people"));

    // The lost file, found later, holds other texts where the rows now point: it is never taken.
    overwrite(file("people.fpt"), lost);
    Database fresh(folder);
    EXPECT_THAT(find_faults(fresh, "people"),
                ElementsAre(Field(&Fault::text, HasSubstr("people.fpt is damaged: it was not written for"))));
    // No cure by taking exists here: rows could show texts that were written for others. The file
    // must also stay byte for byte as it was found.
    EXPECT_FALSE(take_as_it_is(fresh, "people"));
    EXPECT_EQ(contents(file("people.fpt")), lost);
}

// auto.dbf alone put back beside its newer index and memo file: every text that it points to is still there.
TEST_F(Moments, ATableOlderThanAMemoFileThatWasOnlyAddedToIsTakenWithItInOneRun) {
    // The table goes back to the moment when Ann had her first text. Since then the memo file has
    // gained Cyd's text and Ann's later one, both added behind it, so the place that Ann's old row
    // points to still holds the first text.
    write_notes("Ann", "Ann's injuries");
    const std::string older = contents(file("people.dbf"));
    {
        Cursor people = me.open("people", "name");
        add(people, "Cyd");
        people.set_value("notes", "Cyd's injuries"s);
        ASSERT_TRUE(people.commit());
    }
    write_notes("Ann", "Ann's later injuries");
    overwrite(file("people.dbf"), older);

    Database later(folder);
    const std::vector<Fault> faults = find_faults(later, "people");
    // One table put back disagrees with two companions, and each gives a fault of its own. Both
    // must name the same cure, so that a single call settles them.
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_THAT(faults[0].text, HasSubstr("people.dbf is damaged: it is older than its index people.cdx"));
    EXPECT_THAT(faults[1].text,
                HasSubstr("people.dbf is damaged: it is older than its memo file people.fpt, as "
                          "a copy put back from an older moment would be; texts have only been "
                          "added to the memo file since"));
    for (const Fault& fault : faults)
        EXPECT_EQ(fault.cure, Cure::take_as_it_is) << fault.text;

    const TakenAsItIs taken = take_as_it_is(later, "people");
    EXPECT_TRUE(taken.older_than_index && taken.older_than_memos);
    // No text is emptied, because the newer memo file still holds all that the older rows point
    // to.
    EXPECT_THAT(taken.emptied, IsEmpty());
    rebuild_tags(later, "people", people_tags);
    EXPECT_THAT(verify(later, "people"), IsEmpty());
    // Cyd was added after the copy of the table, so the row is gone. This is the price of going on
    // with the older table.
    EXPECT_EQ(names(later.open("people", "name")), "Ann Bob");
    EXPECT_EQ(notes_of(later, "Ann"), "Ann's injuries");
    // A new text after the taking shows that saves work again and do not disturb Ann's.
    write_notes(later, "Bob", "Bob's injuries");
    EXPECT_EQ(notes_of(later, "Bob"), "Bob's injuries");
}

// After a pack the memo file holds other texts where the older table's rows point.
TEST_F(Moments, ATableOlderThanAMemoFileWrittenAnewIsLeftToTheBackup) {
    write_notes("Ann", "Ann's injuries");
    const TableFiles older = table_files();
    write_notes("Ann", "Ann's later injuries");
    // A pack writes the memo file anew, so a text may move. An older row's pointer could then lead
    // to another row's text, unlike in the test above, where texts were only added.
    pack(me, "people");
    overwrite(file("people.dbf"), older.at("people.dbf"));
    overwrite(file("people.cdx"), older.at("people.cdx"));

    Database later(folder);
    const std::vector<Fault> faults = find_faults(later, "people");
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_THAT(faults[1].text,
                HasSubstr("people.dbf is damaged: it is older than its memo file people.fpt, as "
                          "a copy put back from an older moment would be, and the memo file may "
                          "have been written anew since, as a pack does, so only the backup "
                          "mends it."));
    EXPECT_EQ(faults[1].cure, Cure::backup);
    const std::string table = contents(file("people.dbf"));
    // The table stays untouched, since taking it could show wrong texts without any sign of it.
    EXPECT_FALSE(take_as_it_is(later, "people"));
    EXPECT_EQ(contents(file("people.dbf")), table);
}

// Each file out of step is named with its own cure, not only the first.
TEST_F(Moments, VerifyNamesEveryFileOutOfStepUnderItsOwnCure) {
    write_notes("Ann", "Ann's injuries");
    const TableFiles older = table_files();
    {
        Cursor people = me.open("people", "name");
        add(people, "Cyd");
        people.set_value("notes", "Cyd's injuries"s);
        ASSERT_TRUE(people.commit());
    }
    // Index and memo file go back while the table stays new. The index can be made again from the
    // rows, but a lost text cannot, which is why the two cures differ.
    overwrite(file("people.cdx"), older.at("people.cdx"));
    overwrite(file("people.fpt"), older.at("people.fpt"));
    Database later(folder);
    const std::vector<Fault> faults = find_faults(later, "people");
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_THAT(faults[0].text, HasSubstr("people.cdx is damaged: it is older than people.dbf"));
    EXPECT_EQ(faults[0].cure, Cure::rebuild_tags);
    EXPECT_THAT(faults[1].text, HasSubstr("people.fpt is damaged: it is older than people.dbf"));
    EXPECT_EQ(faults[1].cure, Cure::take_as_it_is);
}

// Each file put back from the copy taken before the last save, beside the newer others.
TEST_F(Moments, AFileFromAnOlderCopyIsNamedWithWhatMendsIt) {
    // Each case exchanges one file, and the loop leaves the table with Ann and Bob again, so that
    // the next case starts from the same names.
    const struct {
        const char* file;
        const char* named;
        Cure cure;
    } cases[] = {
        {"people.cdx", "people.cdx is damaged: it is older than people.dbf", Cure::rebuild_tags},
        {"people.dbf", "people.dbf is damaged: it is older than its index people.cdx", Cure::take_as_it_is},
    };
    for (const auto& put_back : cases) {
        SCOPED_TRACE(put_back.file);
        const std::string older = contents(file(put_back.file));
        {
            Cursor people = me.open("people", "name");
            add(people, "Cyd");
            ASSERT_TRUE(people.commit());
        }
        const std::string newest = contents(file(put_back.file));
        overwrite(file(put_back.file), older);
        Database later(folder);
        EXPECT_THAT(error_of([&] { later.open("people", "name"); }), HasSubstr(put_back.named));
        const std::vector<Fault> faults = find_faults(later, "people");
        ASSERT_EQ(faults.size(), 1U);
        EXPECT_EQ(faults[0].cure, put_back.cure);
        // With the newest bytes back, the same Database must open the table without complaint: the
        // fault came from the files and is not remembered.
        overwrite(file(put_back.file), newest);
        EXPECT_EQ(names(later.open("people", "name")), "Ann Bob Cyd");
        EXPECT_THAT(verify(later, "people"), IsEmpty());
        Cursor people = later.open("people", "name");
        ASSERT_TRUE(people.seek("CYD"s));
        // Without this removal the next turn would add a second Cyd, and the expected names would
        // no longer hold.
        people.remove();
        ASSERT_TRUE(people.commit());
    }
}

// A save that touches neither the index nor the memo file leaves only the journal's record to tell.
TEST_F(Moments, ATablePutBackOlderThanTheJournalRecordsIsNamedUntilTakenAsItIs) {
    const std::string older = contents(file("people.dbf"));
    {
        Cursor people = me.open("people", "name");
        ASSERT_TRUE(people.seek("ANN"s));
        // This field is neither in the index nor in the memo file, so those two keep their stamps
        // and fit the older table as well as the newer one.
        people.set_value("open", true);
        ASSERT_TRUE(people.commit());
    }
    const std::string index = contents(file("people.cdx"));
    overwrite(file("people.dbf"), older);
    Database later(folder);
    EXPECT_THAT(error_of([&] { later.open("people", "name"); }),
                HasSubstr("people.dbf is damaged: it is older than the folder's journal records"));
    EXPECT_THAT(find_faults(later, "people"),
                ElementsAre(AllOf(Field(&Fault::text, HasSubstr("older than the folder's journal records")),
                                  Field(&Fault::cure, Cure::take_as_it_is))));
    // Rebuilding must not stand in for the decision to go on with older rows. Both files are
    // compared afterwards to show that the refusal came before any write.
    EXPECT_THAT(error_of([&] { rebuild_tags(later, "people", people_tags); }),
                HasSubstr("kestrowe-setup repair"));
    EXPECT_EQ(contents(file("people.dbf")), older);
    EXPECT_EQ(contents(file("people.cdx")), index);

    EXPECT_TRUE(take_as_it_is(later, "people"));
    EXPECT_FALSE(take_as_it_is(later, "people"));
    // No tags are rebuilt here: the lost save changed no key, so the index still fits the rows.
    EXPECT_EQ(names(later.open("people", "name")), "Ann Bob");
    EXPECT_THAT(verify(later, "people"), IsEmpty());
}

TEST_F(Moments, AMemoFileOfAnotherTableShowsNoTextAndNoJobCarriesItOver) {
    write_notes("Ann", "Ann's injuries");
    testing::TemporaryFolder elsewhere;
    {
        Database office(elsewhere.path);
        // The callback returns false at once, so the table starts empty and its row comes through
        // the cursor below.
        create_table(office, "people", people_fields, people_tags, [](Record& row) {
            row.set_value("name", "Zed"s);
            row.set_value("notes", "the other office's text"s);
            return false;
        });
        Cursor people = office.open("people");
        add(people, "Zed");
        people.set_value("notes", "the other office's text"s);
        ASSERT_TRUE(people.commit());
    }
    // The stranger's file is well formed and also holds a text for its first row. Without a check
    // of whom it was written for, Ann would show the other office's text.
    overwrite(file("people.fpt"), contents(elsewhere.path / "people.fpt"));
    const std::string table = contents(file("people.dbf"));
    Database later(folder);
    EXPECT_THAT(error_of([&] { notes_of(later, "Ann"); }),
                HasSubstr("people.fpt is damaged: it was not written for people.dbf"));
    // A pack copies texts into a new file, which would make the stranger's texts this table's own.
    // It must stop before writing, so table and memo file are compared next.
    EXPECT_THAT(error_of([&] { pack(later, "people"); }), HasSubstr("it was not written for people.dbf"));
    EXPECT_EQ(contents(file("people.dbf")), table);
    EXPECT_EQ(contents(file("people.fpt")), contents(elsewhere.path / "people.fpt"));
}

TEST_F(Moments, AnIndexPutInPlaceUnderAnOpenTableIsNotWritten) {
    // Taken before the saves below, so it is older than the table by the time it is put in place.
    const std::string older = contents(file("people.cdx"));
    write_notes("Bob", "Bob's injuries");
    Cursor people = me.open("people", "name");
    // Reading all names first matters: the desk then holds an index that it has already found
    // sound, and must still notice the exchange.
    names(people); // The desk has read through the index.
    write_notes("Ann", "Ann's injuries");
    {
        Cursor theirs = other.open("people", "name");
        add(theirs, "Cyd");
        ASSERT_TRUE(theirs.commit());
    }
    overwrite(file("people.cdx"), older); // In place, as a copy over the file does it.
    add(people, "Dee");
    // The colleague's save had the desk catch up, which found the older index as a desk that opens it would.
    EXPECT_THAT(error_of([&] { (void)people.commit(); }),
                HasSubstr("people.cdx is damaged: it is older than people.dbf"));
    // Had the commit written its new key into the older index, the damage would be mixed with
    // fresh data. The bytes must be those of the copy.
    EXPECT_EQ(contents(file("people.cdx")), older);
}

TEST_F(Moments, AJournalFromAnOlderCopyNeverPassesForOneCutWhileItWrote) {
    // A save number whose next one carries into a higher byte, as 255 does into 256.
    const auto set_save = [this](std::uint32_t save) {
        std::string bytes = contents(file("people.dbf"));
        save_bytes(save).copy(&bytes[TableMoment::offset + 4], 4);
        overwrite(file("people.dbf"), bytes);
    };
    set_save(255);
    {
        Database desk(folder);
        ASSERT_TRUE(desk.open("people").write_value("open", true));
    }
    // This journal leads from save 255 to save 256.
    const std::string journal = unfinished(contents(file("tables.jnl")));
    // In hexadecimal 255 is 00FF, 256 is 0100 and 511 is 01FF, which takes one byte from each. A
    // check that accepts any mixture of old and new bytes as a write cut short would take 511 for
    // such a mixture and replay the journal over many later saves.
    set_save(511); // Many saves later, each a bit of 255 or of 256.
    overwrite(file("tables.jnl"), journal);
    EXPECT_THAT(error_of([&] { Database(folder).open("people"); }),
                HasSubstr("holds an unfinished save from an older copy of this folder"));
}

// The journal still records the lost save when the table is taken, so the table must count on from
// beyond it. If the copy was at save 7 and the lost one at 8, a next save numbered 8 would carry
// the same stamp as the lost memo file, which would then seem to fit.
TEST_F(Moments, ATableTakenAsItIsSavesPastTheCopyThatWasLost) {
    const TableFiles older = table_files();
    write_notes("Ann", "from the lost moment");
    const std::string lost_memos = contents(file("people.fpt"));
    put_back(older, folder);
    Database later(folder);
    EXPECT_TRUE(take_as_it_is(later, "people"));
    EXPECT_THAT(verify(later, "people"), IsEmpty());
    {
        Cursor people = later.open("people", "name");
        ASSERT_TRUE(people.seek("BOB"s));
        people.set_value("notes", "a later text"s);
        ASSERT_TRUE(people.commit());
    }
    // The lost memo file comes back after the table has gone its own way. It must be refused for a
    // write and be named by verify, though it once belonged to this very table.
    overwrite(file("people.fpt"), lost_memos);
    Database fresh(folder);
    EXPECT_THAT(error_of([&] { (void)fresh.open("people", "name").write_value("notes", "x"s); }),
                HasSubstr("people.fpt is damaged"));
    EXPECT_THAT(verify(fresh, "people"), ElementsAre(HasSubstr("people.fpt is damaged")));
}

// What repair does, as the words of a table older than its index say.
TEST_F(Moments, ATableOlderThanItsIndexGoesOnAsItIsOnceTakenAndReindexed) {
    // The index has seen Cyd, the older table has not. Taking the table settles which of them
    // counts, and rebuilding the tags then drops the key that has no row; the order of the two
    // calls matters.
    const std::string older = contents(file("people.dbf"));
    {
        Cursor people = me.open("people", "name");
        add(people, "Cyd");
        ASSERT_TRUE(people.commit());
    }
    overwrite(file("people.dbf"), older);
    Database later(folder);
    EXPECT_THAT(error_of([&] { later.open("people", "name"); }),
                HasSubstr("to go on with the table as it is, run kestrowe-setup repair"));
    EXPECT_TRUE(take_as_it_is(later, "people"));
    rebuild_tags(later, "people", people_tags);
    EXPECT_EQ(names(later.open("people", "name")), "Ann Bob");
    EXPECT_THAT(verify(later, "people"), IsEmpty());
}

TEST_F(Moments, AFolderFromBeforeTheStampsIsSoundAndGetsThem) {
    // Zeroes the bytes of a stamp and leaves the rest of the file as it is, which gives a file
    // that was never stamped.
    const auto unstamp = [this](const char* name, std::size_t offset, std::size_t size) {
        std::string bytes = contents(file(name));
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), size, '\0');
        overwrite(file(name), bytes);
    };
    unstamp("people.dbf", TableMoment::offset, TableMoment::size);
    unstamp("people.cdx", IndexMoment::offset, IndexMoment::size);
    unstamp("people.fpt", MemoMoment::offset, MemoMoment::size);
    const std::string unstamped_index = contents(file("people.cdx"));
    Database later(folder);
    EXPECT_THAT(verify(later, "people"), IsEmpty());
    // The first call writes the stamps and says so; the second finds them and changes nothing.
    EXPECT_TRUE(stamp_table(later, "people"));
    EXPECT_FALSE(stamp_table(later, "people"));
    EXPECT_THAT(verify(later, "people"), IsEmpty());
    write_notes("Ann", "after the stamps");

    // Once the table is stamped, an index without a stamp no longer passes. Missing stamps are
    // accepted only while the table has none either.
    overwrite(file("people.cdx"), unstamped_index);
    EXPECT_THAT(error_of([&] { Database(folder).open("people", "name"); }),
                HasSubstr("people.cdx is damaged: it was not made for people.dbf"));
}

TEST_F(Moments, AJournalIsReplayedOnlyOntoTheFilesOfItsOwnMoment) {
    // The save of "first" is left unfinished, as by a desk that died; a later save says "second".
    const TableFiles before_first = table_files();
    write_notes("Ann", "first");
    // Taken between the two saves, so its steps lead to "first", while the files go on to
    // "second". Replaying it now would undo the later save.
    const std::string journal = unfinished(contents(file("tables.jnl")));
    write_notes("Ann", "second");

    overwrite(file("tables.jnl"), journal);
    Database later(folder);
    EXPECT_THAT(error_of([&] { later.open("people", "name"); }),
                HasSubstr("tables.jnl holds an unfinished save from an older copy of this folder; it was not "
                          "applied. To go on without it, run kestrowe-setup repair"));
    // The refusal leaves the journal in place, so the unfinished save can still be kept by setting
    // it aside.
    EXPECT_EQ(contents(file("tables.jnl")), journal);

    // Returns the name of the copy within the folder, and nothing if there is no unfinished save
    // to set aside, as the second call below shows.
    const std::optional<std::string> copy = set_aside_journal(later);
    ASSERT_TRUE(copy);
    EXPECT_EQ(contents(folder / *copy), journal);
    EXPECT_EQ(notes_of(later, "Ann"), "second");
    EXPECT_THAT(verify(later, "people"), IsEmpty());
    EXPECT_FALSE(set_aside_journal(later));

    // The same journal with the files of its own moment, in a folder moved elsewhere, is done as ever.
    testing::TemporaryFolder moved;
    // Here the files are those from just before the first save, so the journal fits and its steps
    // are carried out. The folder's place on the disk plays no part in that.
    put_back(before_first, moved.path);
    overwrite(moved.path / "tables.jnl", journal);
    Database elsewhere(moved.path);
    EXPECT_EQ(notes_of(elsewhere, "Ann"), "first");
    EXPECT_THAT(verify(elsewhere, "people"), IsEmpty());
}

#ifndef _WIN32
TEST_F(Moments, TheJournalsCopyIsNeverWrittenThroughALinkOrASecondNameThatHoldsItsName) {
    testing::TemporaryFolder elsewhere;
    {
        Database office(elsewhere.path);
        create_table(office, "people", people_fields, people_tags, [](Record&) { return false; });
        Cursor people = office.open("people", "name");
        add(people, "Other office");
        ASSERT_TRUE(people.commit());
    }
    const std::string journal = unfinished(contents(elsewhere.path / "tables.jnl"));
    overwrite(file("tables.jnl"), journal);
    const testing::OutsideFolder out;
    // The first two names for a copy are already taken by links that lead out of the folder. The
    // journal's copy must go to the third name instead of being written through either.
    fs::create_symlink(out.path() / "newcopy", file("tables.jnl.set-aside-1"));
    fs::create_symlink(out.path() / "secret.txt", file("tables.jnl.set-aside-2"));
    const auto before = out.fingerprints();

    const std::optional<std::string> copy = set_aside_journal(me);
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, "tables.jnl.set-aside-3");
    EXPECT_EQ(contents(folder / *copy), journal);
    // The fingerprints cover the outside folder, so a write through a link would show here even if
    // the copy inside looked right.
    EXPECT_EQ(out.fingerprints(), before);
    EXPECT_TRUE(fs::is_symlink(file("tables.jnl.set-aside-1")));
    EXPECT_EQ(names(me.open("people", "name")), "Ann Bob");

    // Again and again, while links and second names of outside files are put in place of the copies' names.
    std::atomic<bool> stop = false;
    std::atomic<int> swaps = 0;
    std::thread planter([&] {
        // The bound ends the thread even if it is never told to stop. Turns 0 to 3 use the names 3
        // to 6, with symbolic links at 3 and 5 and second names of a file at 4 and 6.
        for (int turn = 0; !stop && turn < 5'000'000; ++turn) {
            const fs::path name = file(("tables.jnl.set-aside-" + std::to_string(3 + turn % 4)).c_str());
            ::unlink(name.c_str());
            if (turn % 2 == 0)
                ::symlink((out.path() / "secret.txt").c_str(), name.c_str());
            else
                ::link((out.path() / "victim.bin").c_str(), name.c_str());
            ++swaps;
        }
    });
    constexpr int tries = 40;
    int kept = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        overwrite(file("tables.jnl"), journal);
        // Either outcome is allowed, as it depends on timing: the journal is set aside, or the
        // call fails with an error that names the copy.
        const std::string error = error_of([&] { kept += set_aside_journal(me) ? 1 : 0; });
        if (error != "no error") {
            EXPECT_THAT(error, HasSubstr("tables.jnl.set-aside-"));
        }
    }
    // The thread must be told to stop and be joined before the test returns, since destroying a
    // thread that is still joinable ends the program. That is why the loop above uses EXPECT,
    // which does not return early.
    stop = true;
    planter.join();
    std::cout << "Journals set aside: " << kept << " of " << tries << ", names swapped: " << swaps << '\n';
    EXPECT_EQ(out.fingerprints(), before);
    EXPECT_EQ(names(me.open("people", "name")), "Ann Bob");
}
#endif

TEST_F(Moments, AJournalFromAnotherFolderIsNeverApplied) {
    testing::TemporaryFolder elsewhere;
    {
        Database office(elsewhere.path);
        std::size_t count = 0;
        // Returns true twice and then false, which gives the rows Zed and Yul: as many as this
        // folder has, so the row count does not tell the two tables apart.
        create_table(office, "people", people_fields, people_tags, [&](Record& row) {
            row.set_value("name", count == 0 ? "Zed"s : "Yul"s);
            return count++ < 2;
        });
        Cursor people = office.open("people", "name");
        ASSERT_TRUE(people.seek("YUL"s));
        people.set_value("name", "Other office"s);
        ASSERT_TRUE(people.commit());
    }
    const std::string table = contents(file("people.dbf"));
    // The journal is whole and names a people.dbf, which exists here too. Just the stamps can show
    // that it belongs to the other office.
    overwrite(file("tables.jnl"), unfinished(contents(elsewhere.path / "tables.jnl")));
    EXPECT_THAT(error_of([&] { me.open("people", "name"); }),
                HasSubstr("tables.jnl holds an unfinished save from another folder; it was not applied."));
    EXPECT_EQ(contents(file("people.dbf")), table);
    EXPECT_THAT(error_of([&] { verify(other, "people"); }), HasSubstr("from another folder"));
    // Setting the journal aside is enough to open the table again, since none of its steps had
    // touched the files.
    ASSERT_TRUE(set_aside_journal(me));
    EXPECT_EQ(names(me.open("people", "name")), "Ann Bob");
}

TEST_F(Moments, AJournalStepOutsideTheTablesIsNeverApplied) {
    // A file in the folder that is no table. Its contents are compared after each case, as a step
    // that removes or writes it must be refused by its name.
    overwrite(file("kestrowe.ini"), "[office]\n");
    ASSERT_TRUE(fs::create_directory(folder / "elsewhere"));
    // A real journal lends its header and record of saves, so each crafted save gets as far as
    // having its steps looked at.
    const std::string journal = contents(file("tables.jnl"));
    struct Case {
        const char* what;
        std::string steps;
        std::string named;
    };
    std::vector<Case> cases{
        {"a removal of the settings", step('D', "kestrowe.ini", 0, ""),
         "which is no table, index or memo file"},
        {"a write to the settings", step('W', "kestrowe.ini", 0, "x"),
         "which is no table, index or memo file"},
        {"a write past the size limit", step('W', "people.dbf", 0xFFFF'FF00, "x"),
         "larger than a table's file can be"},
    };
    testing::TemporaryFolder outside;
    std::error_code no_links; // Wine makes none.
    // The form with an error code does not throw where links cannot be made; the case that needs
    // one is then left out and the others still run.
    fs::create_directory_symlink(outside.path, folder / "linked", no_links);
    if (!no_links)
        cases.push_back({"a write through a link", step('W', "linked/people.dbf", 0, "x"),
                         "through the symbolic link " + utf8(folder / "linked") + ", which leads out"});
    for (const auto& crafted_save : cases) {
        SCOPED_TRACE(crafted_save.what);
        overwrite(file("tables.jnl"), crafted(journal, crafted_save.steps));
        EXPECT_THAT(error_of([&] { Database(folder).open("people"); }), HasSubstr(crafted_save.named));
        EXPECT_EQ(contents(file("kestrowe.ini")), "[office]\n");
        // Had the write at offset 0xFFFFFF00 been done, the table would have grown to almost 4
        // GiB.
        EXPECT_LT(fs::file_size(file("people.dbf")), 4096U);
        EXPECT_TRUE(fs::is_empty(folder / "elsewhere"));
        EXPECT_TRUE(fs::is_empty(outside.path));
    }
}

TEST_F(Moments, AnUnfinishedSaveThroughALinkThatStaysInsideTheFolderIsDone) {
    ASSERT_TRUE(fs::create_directory(folder / "archive"));
    std::error_code no_links; // Wine makes none.
    fs::create_directory_symlink(folder / "archive", folder / "closed", no_links);
    if (no_links)
        GTEST_SKIP() << "This system makes no links: " << no_links.message();
    // The table is made through the link, so its files lie in archive while the journal names them
    // under closed.
    make("closed/people", {"Ann"});
    std::map<std::string, std::string> before;
    for (const char* name : {"people.dbf", "people.cdx", "people.fpt"})
        before[name] = contents(folder / "archive" / name);
    {
        Cursor people = me.open("closed/people", "name");
        ASSERT_TRUE(people.seek("ANN"s));
        people.set_value("notes", "first"s);
        ASSERT_TRUE(people.commit());
    }
    const std::string journal = unfinished(contents(file("tables.jnl")));
    // Puts the files back to the moment before the save. Without this the notes would already read
    // "first", and the test would pass even if the journal were ignored.
    for (const auto& [name, bytes] : before)
        overwrite(folder / "archive" / name, bytes);
    overwrite(file("tables.jnl"), journal);

    // Opening replays the save through the link. It is allowed here because the link's target is
    // inside the folder, unlike the one that leads out in the test above.
    Database later(folder);
    Cursor people = later.open("closed/people", "name");
    ASSERT_TRUE(people.seek("ANN"s));
    EXPECT_EQ(std::get<std::string>(people.value("notes")), "first");
    EXPECT_THAT(verify(later, "closed/people"), IsEmpty());
}

TEST_F(Moments, AJournalSaveThatCannotBeReadIsSetAsideAndTheFolderOpensAgain) {
    const std::string journal = contents(file("tables.jnl"));
    const std::string table = contents(file("people.dbf"));
    // Lies beside the folder and carries the folder's name, so that it can hardly meet another
    // file there. It must not exist after any case.
    const fs::path beside = folder.parent_path() / (folder.filename().string() + "-x.dbf");
    const std::string whole = step('W', "people.dbf", 0, "x");
    // Each case fails for its own reason, which the error must repeat. The step cut short still
    // has a matching length and checksum, so it is found by reading the step, where the announced
    // byte is missing.
    const struct {
        const char* what;
        std::string steps;
        const char* named;
    } cases[] = {
        {"a name above the folder", step('W', "../" + beside.filename().string(), 0, "x"),
         "it names a file outside its folder"},
        {"an absolute name", step('W', beside.generic_string(), 0, "x"),
         "it names a file outside its folder"},
        {"a renaming out of the folder", step('R', "people.dbf.tmp", 0, "../people.dbf"),
         "it names a file outside its folder"},
        {"a step cut short", whole.substr(0, whole.size() - 1), "a step runs past its end"},
        {"a step of no known kind", step('Z', "people.dbf", 0, "x"), "it holds an unknown step"},
    };
    for (const auto& crafted_save : cases) {
        SCOPED_TRACE(crafted_save.what);
        const std::string refused = crafted(journal, crafted_save.steps);
        overwrite(file("tables.jnl"), refused);
        Database later(folder);
        // The exception itself is needed, not just its words, since cure_for takes the error.
        try {
            later.open("people");
            ADD_FAILURE() << "The journal was not refused.";
        } catch (const Damaged& error) {
            EXPECT_THAT(error.what(), HasSubstr("tables.jnl holds an unfinished save that cannot be read, "
                                                "since " +
                                                std::string(crafted_save.named) +
                                                "; it was not applied. To go on without it, run "
                                                "kestrowe-setup repair"));
            EXPECT_EQ(cure_for(error), Cure::set_aside);
        }
        const std::optional<std::string> copy = set_aside_journal(later);
        ASSERT_TRUE(copy);
        EXPECT_EQ(contents(folder / *copy), refused);
        // Clears the copy away, so that the next case starts with a folder that holds none.
        fs::remove(folder / *copy);
        EXPECT_EQ(names(later.open("people", "name")), "Ann Bob");
        EXPECT_EQ(contents(file("people.dbf")), table);
        EXPECT_FALSE(fs::exists(beside));
    }
}

/// Gives the table, its index and its memo file the stamp of its last save, as a table saved that often
/// would have, in step with each other.
void stamp_last_save(const fs::path& folder) {
    std::string table = contents(folder / "people.dbf");
    TableMoment moment = TableMoment::decode(std::string_view(table).substr(TableMoment::offset));
    // All three numbers are set alike, so index and memo file are in step with the table and the
    // save count is the one thing left to complain about.
    moment.save = moment.index_save = moment.memo_save = TableMoment::last_save;
    moment.encode().copy(&table[TableMoment::offset], TableMoment::size);
    overwrite(folder / "people.dbf", table);
    std::string index = contents(folder / "people.cdx");
    // Writes the stamp alone. The count of known rows follows it in the index's header and must
    // stay, or the index would be named for that instead.
    encode(moment.index()).copy(&index[IndexMoment::offset], sizeof(Stamp));
    overwrite(folder / "people.cdx", index);
    std::string memos = contents(folder / "people.fpt");
    encode(moment.memos()).copy(&memos[MemoMoment::offset], MemoMoment::size);
    overwrite(folder / "people.fpt", memos);
}

// The save number has 4 bytes, so 4294967295 is the highest; one more would wrap to 0 and make the
// newest file look like the oldest. Reading still works at that point, while commits and
// rebuilding the tags are refused.
TEST_F(Moments, ATableAtItsLastSaveTakesNoOtherUntilRepairStampsItAfresh) {
    write_notes("Ann", "Ann's injuries");
    stamp_last_save(folder);
    const TableFiles at_last = table_files();
    Database later(folder);
    EXPECT_EQ(notes_of(later, "Ann"), "Ann's injuries");
    {
        Cursor people = later.open("people", "name");
        ASSERT_TRUE(people.seek("BOB"s));
        people.set_value("notes", "Bob's injuries"s);
        EXPECT_THAT(error_of([&] { (void)people.commit(); }),
                    HasSubstr("people.dbf counts 4294967295 saves, the most that its header holds, and takes "
                              "no further change. To go on with it, run kestrowe-setup repair"));
        EXPECT_TRUE(people.has_changes());
    }
    EXPECT_THAT(error_of([&] { rebuild_tags(later, "people", people_tags); }),
                HasSubstr("kestrowe-setup repair"));
    // Compares all three files at once: neither refused call may have written part of its work.
    EXPECT_EQ(table_files(), at_last);
    const std::vector<Fault> faults = find_faults(later, "people");
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_EQ(faults[0].cure, Cure::stamp_afresh);

    // Gives the three files new stamps with room to count on. A second call finds nothing to do,
    // and rows and texts stay as they were.
    EXPECT_TRUE(stamp_afresh(later, "people"));
    EXPECT_FALSE(stamp_afresh(later, "people"));
    EXPECT_THAT(verify(later, "people"), IsEmpty());
    Database fresh(folder);
    EXPECT_EQ(notes_of(fresh, "Ann"), "Ann's injuries");
    Cursor people = fresh.open("people", "name");
    ASSERT_TRUE(people.seek("BOB"s));
    people.set_value("notes", "Bob's injuries"s);
    ASSERT_TRUE(people.commit());
    // A Database that was there before the stamping must follow the new stamps as well.
    EXPECT_EQ(notes_of(other, "Bob"), "Bob's injuries");
    EXPECT_THAT(verify(other, "people"), IsEmpty());
}

TEST_F(Moments, ATableTakenAsItIsUnderARecordAtTheLastSaveDoesNotWrap) {
    const std::string older = contents(file("people.dbf"));
    {
        Cursor people = me.open("people", "name");
        ASSERT_TRUE(people.seek("ANN"s));
        people.set_value("open", true);
        ASSERT_TRUE(people.commit());
    }
    // The stamp of the save just made, which is also what the journal's record of the latest saves
    // holds for this table.
    const Stamp latest =
        decode_stamp(contents(file("people.dbf")).substr(TableMoment::offset, sizeof(Stamp)));
    std::string journal = contents(file("tables.jnl"));
    // Looks for the stamp behind the notice and the header. The ASSERT that follows keeps the
    // match within the record of saves, and also catches a stamp not found, as npos is larger than
    // any offset.
    const std::size_t entry = journal.find(encode(latest), journal_header + JournalHeader::size);
    ASSERT_LT(entry, journal_body);
    encode(Stamp{latest.mark, TableMoment::last_save}).copy(&journal[entry], sizeof(Stamp));
    overwrite(file("tables.jnl"), journal);
    overwrite(file("people.dbf"), older);

    Database later(folder);
    EXPECT_THAT(error_of([&] { later.open("people", "name"); }),
                HasSubstr("older than the folder's journal records"));
    // Taking the table normally moves it past the recorded save. The record is already at the
    // highest number, so the table must stop there instead of wrapping to 0; stamping it afresh is
    // then the way on.
    EXPECT_TRUE(take_as_it_is(later, "people"));
    const TableMoment taken = TableMoment::decode(contents(file("people.dbf")).substr(TableMoment::offset));
    EXPECT_EQ(taken.save, TableMoment::last_save);
    EXPECT_TRUE(stamp_afresh(later, "people"));
    EXPECT_EQ(names(later.open("people", "name")), "Ann Bob");
    EXPECT_THAT(verify(later, "people"), IsEmpty());
}

TEST_F(Moments, AnIndexThatClaimsMoreRowsThanTheTableHoldsIsNamedAtTheOpen) {
    // The table has 2 rows, so 3 is the nearest false claim and 0xFFFFFFFF the largest that 4
    // bytes hold. The largest also shows whether a sum with the count would overflow.
    for (const std::uint32_t claimed : {3U, 0xFFFF'FFFFU}) {
        SCOPED_TRACE(claimed);
        std::string index = contents(file("people.cdx"));
        // The count of known rows stands right behind the index's stamp.
        store_le(index, IndexMoment::offset + sizeof(Stamp), 4, claimed);
        overwrite(file("people.cdx"), index);
        Database later(folder);
        EXPECT_THAT(error_of([&] { later.open("people", "name"); }),
                    HasSubstr("people.cdx is damaged: it claims to know " + std::to_string(claimed) +
                              " rows of people.dbf, which holds only 2 rows"));
        const std::vector<Fault> faults = find_faults(later, "people");
        ASSERT_EQ(faults.size(), 1U);
        EXPECT_EQ(faults[0].cure, Cure::rebuild_tags);
        // Mends the index, so that the next claim is again written into a sound one.
        rebuild_tags(later, "people", people_tags);
        EXPECT_EQ(names(later.open("people", "name")), "Ann Bob");
    }
    // A row appended by another program beside an index that claims every row is named all the same.
    std::string index = contents(file("people.cdx"));
    store_le(index, IndexMoment::offset + sizeof(Stamp), 4, 0xFFFF'FFFF);
    overwrite(file("people.cdx"), index);
    // The table now holds 3 rows, still fewer than claimed. If the claim were taken at its word,
    // the new row would count as known and be missing from the index without notice.
    append_as_another_program(file("people.dbf"), "Cyd");
    EXPECT_THAT(error_of([&] { Database(folder).open("people", "name"); }), HasSubstr("it claims to know"));
}

TEST_F(Moments, ADamagedStampOfTheTableNamesTheTableNotItsCompanions) {
    write_notes("Ann", "Ann's injuries");
    const std::string newest = contents(file("people.dbf"));
    std::string flipped = newest;
    // Turns over all bits of one byte within the mark, so the new value differs whatever the old
    // one was.
    flipped[TableMoment::offset + 2] = static_cast<char>(~flipped[TableMoment::offset + 2]);
    overwrite(file("people.dbf"), flipped);
    Database later(folder);
    EXPECT_THAT(
        error_of([&] { later.open("people", "name"); }),
        HasSubstr("people.dbf is damaged: its stamp is not one that a save of this folder wrote, though "
                  "that of people.cdx is, as a damaged header would be. Put back people.dbf"));
    // A single fault is expected. Blaming index and memo file as well would lead to a rebuild that
    // ties a sound index to a damaged table.
    const std::vector<Fault> faults = find_faults(later, "people");
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_EQ(faults[0].cure, Cure::backup);
    // The cure that it names mends it.
    overwrite(file("people.dbf"), newest);
    // The same Database must find the table sound once the bytes are back.
    EXPECT_THAT(find_faults(later, "people"), IsEmpty());
    EXPECT_EQ(notes_of(later, "Ann"), "Ann's injuries");
}

// Where the folder has recorded no save of the table yet, its index and memo file, which agree with each
// other, still tell that the table is the one out of step: rebuilding the index would make it the stranger's.
TEST_F(Moments, ATableOfAnotherMarkThanItsAgreeingCompanionsIsNamedBeforeAnySave) {
    const std::string sound = contents(file("people.dbf"));
    std::string flipped = sound;
    // Changes the first byte of the mark. No save has been made since the table was created, so
    // the judgement rests on two companions that agree against one table.
    flipped[TableMoment::offset] = static_cast<char>(~flipped[TableMoment::offset]);
    overwrite(file("people.dbf"), flipped);
    Database later(folder);
    const std::vector<Fault> faults = find_faults(later, "people");
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_THAT(faults[0].text,
                HasSubstr("people.dbf is damaged: its stamp is not that of its index people.cdx "
                          "and its memo file people.fpt, which agree with each other"));
    // The words must not suggest reindexing, which would give the index the table's wrong mark and
    // leave the memo file as the odd one out.
    EXPECT_THAT(faults[0].text, Not(HasSubstr("reindex")));
    EXPECT_EQ(faults[0].cure, Cure::backup);
    overwrite(file("people.dbf"), sound);
    EXPECT_THAT(find_faults(later, "people"), IsEmpty());
}

} // namespace
} // namespace ksw::tables
