// Damage to a memo file's own bytes, its block headers, is named by a read or by verify, never read as a
// shorter or an empty memo in silence.
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

using ::testing::Contains;

// Memos begin after the file's 512-byte header, in blocks of 64 bytes, each with an 8-byte block header.
constexpr std::size_t block_size = 64, first_memo = 512, length_at = 4;

// The second memo holds, where its second block begins, bytes that look like the header of a memo that
// ends where the second does.
const std::string wrist = "Fractured wrist.",
                  letters = std::string(56, 'a') + "\0\0\0\1\0\0\0\x19hello"s + std::string(20, 'b'),
                  ankle = "Sprained ankle, left.";

class MemoDamage : public TablesTest {
protected:
    MemoDamage() {
        std::size_t count = 0;
        create_table(me, "people", people_fields, {}, [&](Record& row) {
            const std::string memos[] = {wrist, letters, ankle};
            if (count == std::size(memos))
                return false;
            row.set_value("name", "person " + std::to_string(count + 1));
            row.set_value("notes", memos[count++]);
            return true;
        });
        fpt = contents(memo_file);
        rows = contents(folder / "people.dbf");
    }

    /// Where a row's pointer to its memo lies in the table's file.
    std::size_t notes_of_row(RecordNumber record) const {
        const std::string dbf = contents(folder / "people.dbf");
        const auto word = [&](std::size_t at) {
            return static_cast<unsigned char>(dbf[at]) | static_cast<unsigned char>(dbf[at + 1]) << 8;
        };
        const std::size_t notes_in_row = 1 + 30 + 4 + 8 + 7 + 1;
        return word(8) + static_cast<std::size_t>(record - 1) * word(10) + notes_in_row;
    }

    /// Every memo read as a desk reads them; the error's words, if one is raised.
    std::string read_all() {
        return error_of([this] {
            Cursor people = me.open("people");
            for (const Row& person : people)
                text(person, "notes");
        });
    }

    const std::filesystem::path memo_file = folder / "people.fpt";
    std::string fpt, rows;
};

TEST_F(MemoDamage, IsNamedByAReadOrByVerify) {
    ASSERT_EQ(fpt.substr(first_memo + 8, wrist.size()), wrist);
    ASSERT_EQ(fpt.size(), first_memo + 4 * block_size);
    const struct {
        const char* damage;
        std::function<void()> make;
        std::string fault;
        bool read_names_it;
    } cases[] = {
        // It would read as an empty memo.
        {"a zeroed block header", [&] { fpt.replace(first_memo, block_size, block_size, '\0'); },
         "there is no memo at block 8", true},
        {"a length cut inside its block", [&] { fpt[first_memo + length_at + 3] = 10; },
         "the length of the memo at block 8 does not fit its blocks", false},
        // Now the first memo runs over the second's header, and the walk goes on from the false one.
        {"a length grown inside its block", [&] { fpt[first_memo + length_at + 3] = 40; },
         "the memo at block 8 runs into the zeros after it", true},
        {"a length grown over the next header",
         [&] { fpt[first_memo + length_at + 3] = static_cast<char>(2 * block_size - 8); },
         "the field notes points to block 9, where no memo begins", false},
        {"a length grown past the end", [&] { fpt[first_memo + length_at + 2] = 1; },
         "the memo at block 8 runs past its end", true},
        {"a length of 0", [&] { fpt[first_memo + length_at + 3] = 0; }, "there is no memo at block 8", true},
        {"a kind that is not text", [&] { fpt[first_memo + 3] = 0; }, "there is no memo at block 8", true},
        {"the free space moved back", [&] { fpt[3] = 10; }, "the memo at block 9 runs into the free space",
         false},
        {"the free space moved past the end", [&] { fpt[1] = 1; }, "its free space begins past its end",
         false},
    };
    const std::string sound = fpt;
    for (const auto& [damage, make, fault, read_names_it] : cases) {
        SCOPED_TRACE(damage);
        fpt = sound;
        make();
        overwrite(memo_file, fpt);
        if (read_names_it) {
            EXPECT_THAT(read_all(), AllOf(HasSubstr("people.fpt is damaged"), HasSubstr(fault)));
        }
        EXPECT_THAT(verify(other, "people"),
                    Contains(AllOf(HasSubstr("people.fpt is damaged"), HasSubstr(fault))));
    }
    overwrite(memo_file, sound);
    EXPECT_THAT(verify(other, "people"), IsEmpty());
}

// A pointer into the middle of a memo can meet bytes that look like a memo of their own.
TEST_F(MemoDamage, APointerIntoAMemoIsNamedByVerify) {
    std::string dbf = contents(folder / "people.dbf");
    dbf[notes_of_row(3)] = 10;
    overwrite(folder / "people.dbf", dbf);
    EXPECT_THAT(verify(other, "people"),
                ElementsAre(AllOf(HasSubstr("Row 3: "), HasSubstr("people.fpt is damaged"),
                                  HasSubstr("the field notes points to block 10, where no memo begins"))));
}

// Such a memo is followed by end marks, which a length raised into its block's filling would not meet; one
// that ends a block has a block of them after it.
TEST_F(MemoDamage, AMemoThatEndsInAZeroIsKeptWhole) {
    const std::string memos[] = {"Scanned\0"s, std::string(block_size - 9, 'x') + '\0'};
    Cursor people = me.open("people");
    for (const std::string& memo : memos) {
        people.append();
        people.set_value("notes", memo);
    }
    ASSERT_TRUE(people.commit());
    Cursor read = other.open("people");
    ASSERT_TRUE(read.go(4));
    EXPECT_EQ(text(read, "notes"), memos[0]);
    ASSERT_TRUE(read.go(5));
    EXPECT_EQ(text(read, "notes"), memos[1]);
    EXPECT_THAT(verify(other, "people"), IsEmpty());
}

// A memo written where such a header points would lengthen the file to it.
TEST_F(MemoDamage, FreeSpacePastTheEndTakesNoMemo) {
    fpt[1] = 1;
    overwrite(memo_file, fpt);
    Cursor people = me.open("people");
    ASSERT_TRUE(people.go(1));
    people.set_value("notes", "A new text"s);
    EXPECT_THAT(error_of([&] { (void)people.commit(); }),
                AllOf(HasSubstr("people.fpt is damaged"), HasSubstr("its free space begins past its end")));
    EXPECT_EQ(contents(memo_file), fpt);
}

// Another program ends the file where the last text ends, within its block; a file cut inside the text ends
// there as well, and is named by the save as by a read, which would otherwise fill the rest of its block.
TEST_F(MemoDamage, AFileThatEndsWithinItsLastBlockTakesAMemo) {
    const std::size_t ankle_at = first_memo + 3 * block_size + 8;
    ASSERT_EQ(fpt.substr(ankle_at, ankle.size()), ankle);
    const struct {
        std::size_t cut_at;
        bool sound;
    } cases[] = {{ankle_at + ankle.size(), true}, {ankle_at + 10, false}};
    const std::string journal = contents(folder / "tables.jnl");
    for (const auto& [cut_at, sound] : cases) {
        SCOPED_TRACE(cut_at);
        overwrite(memo_file, fpt.substr(0, cut_at));
        Cursor people = me.open("people");
        people.append();
        people.set_value("notes", "After the end"s);
        if (sound) {
            ASSERT_TRUE(people.commit());
            EXPECT_EQ(read_all(), "no error");
            EXPECT_THAT(verify(other, "people"), IsEmpty());
        } else {
            const std::string cut = contents(memo_file);
            const std::string named = "people.fpt is damaged: the memo at block 11 runs past its end";
            EXPECT_THAT(error_of([&] { (void)people.commit(); }), HasSubstr(named));
            EXPECT_EQ(contents(memo_file), cut);
            EXPECT_THAT(read_all(), HasSubstr(named));
        }
        overwrite(memo_file, fpt);
        overwrite(folder / "people.dbf", rows);
        overwrite(folder / "tables.jnl", journal);
    }
}

// A commit that a killed desk never finished leaves the blocks with which it lengthened the file.
TEST_F(MemoDamage, FillingBetweenMemosIsNoDamage) {
    overwrite(memo_file, fpt + std::string(2 * block_size, '\x1A'));
    Cursor people = me.open("people");
    people.append();
    people.set_value("notes", "After the filling"s);
    ASSERT_TRUE(people.commit());
    EXPECT_THAT(verify(other, "people"), IsEmpty());
    EXPECT_EQ(contents(memo_file).substr(first_memo + 6 * block_size + 8, 17), "After the filling");
}

} // namespace
} // namespace ksw::tables
