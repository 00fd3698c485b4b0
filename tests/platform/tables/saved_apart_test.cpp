// A journal's unfinished save from a copy of the folder that went its own way: the copy keeps the marks and
// counts its saves as the folder does, so only the bytes of what the save would write tell the two apart.
#include "platform/tables/fixture.h"

#include "platform/tables/format/bytes.h"
#include "platform/tables/storage/journal.h"

namespace ksw::tables {
namespace {

namespace fs = std::filesystem;

class SavedApart : public TablesTest {
protected:
    SavedApart() { make("people", {"Ann", "Bob"}); }

    static void rename_first(Database& desk, const std::string& name) {
        Cursor people = desk.open("people");
        ASSERT_TRUE(people.go(1));
        people.set_value("name", name);
        ASSERT_TRUE(people.commit());
    }

    /// The journal as a desk leaves it that dies once it has synced its save's steps.
    static std::string unfinished(const std::string& journal) {
        constexpr std::size_t header = JournalHeader::size;
        constexpr std::size_t body = 2 * JournalHeader::size + LatestSaves::size;
        const std::uint64_t sum = load_le(journal, header + 8, 8);
        for (std::size_t length = 1; body + length <= journal.size(); ++length) {
            if (checksum(std::string_view(journal).substr(body, length)) == sum) {
                std::string armed = journal;
                store_le(armed, header, 8, length);
                return armed;
            }
        }
        ADD_FAILURE() << "The journal holds no steps of a save.";
        return journal;
    }

    testing::TemporaryFolder copy_folder;
};

TEST_F(SavedApart, ACopysUnfinishedSaveIsNamedAndSetAsideNotDone) {
    fs::copy(folder, copy_folder.path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    {
        Database copy(copy_folder.path);
        rename_first(copy, "Zed");
    }
    const std::string copy_journal = unfinished(contents(copy_folder.path / "tables.jnl"));
    rename_first(me, "Yves");
    const std::map<std::string, std::string> office{{"people.dbf", contents(folder / "people.dbf")},
                                                    {"people.cdx", contents(folder / "people.cdx")}};
    overwrite(folder / "tables.jnl", copy_journal);

    Database later(folder);
    const std::string refusal = error_of([&] { later.open("people"); });
    EXPECT_THAT(refusal, HasSubstr("tables.jnl holds an unfinished save from a copy of this folder that was "
                                   "saved apart; it was not applied. To go on without it, run kestrowe-setup "
                                   "repair"));
    for (const auto& [name, bytes] : office)
        EXPECT_EQ(contents(folder / name), bytes) << name;
    try {
        verify(later, "people");
        ADD_FAILURE() << "verify read past the journal.";
    } catch (const Error& error) {
        EXPECT_EQ(cure_for(error), Cure::set_aside);
    }

    EXPECT_EQ(set_aside_journal(later), "tables.jnl.set-aside-1");
    EXPECT_EQ(contents(folder / "tables.jnl.set-aside-1"), copy_journal);
    EXPECT_EQ(names(later.open("people", "name")), "Bob Yves");
    EXPECT_THAT(verify(later, "people"), IsEmpty());
}

// The same save cut in the folder's own copy, part written, is done again.
TEST_F(SavedApart, TheFoldersOwnUnfinishedSaveIsDoneOverWhatItWroteInPart) {
    const std::string before = contents(folder / "people.dbf");
    rename_first(me, "Anne Carter");
    const std::string journal = unfinished(contents(folder / "tables.jnl"));
    const std::string after = contents(folder / "people.dbf");
    // Half of the save's bytes reached the table: the header, and part of the row.
    std::string half = after;
    const std::size_t row = load_le(after, 8, 2);
    std::copy(before.begin() + static_cast<std::ptrdiff_t>(row + 6), before.end(),
              half.begin() + static_cast<std::ptrdiff_t>(row + 6));
    ASSERT_NE(half, after);
    overwrite(folder / "people.dbf", half);
    overwrite(folder / "tables.jnl", journal);

    Database later(folder);
    EXPECT_EQ(names(later.open("people", "name")), "Anne Carter Bob");
    EXPECT_EQ(contents(folder / "people.dbf"), after);
}

} // namespace
} // namespace ksw::tables
