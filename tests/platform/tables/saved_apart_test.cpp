// A journal's unfinished save from a copy of the folder that went its own way: the copy keeps the marks and
// counts its saves as the folder does, so only the bytes of what the save would write tell the two apart.
#include "platform/tables/fixture.h"

#include "platform/tables/format/bytes.h"
#include "support/disk/dying_desk.h"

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

    testing::TemporaryFolder copy_folder;
};

TEST_F(SavedApart, ACopysUnfinishedSaveIsNamedAndSetAsideNotDone) {
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        fs::copy_file(file.path(), copy_folder.path / file.path().filename());
    {
        testing::DyingDesk dying;
        Database copy(copy_folder.path, dying);
        rename_first(copy, "Zed");
        ASSERT_TRUE(dying.dead);
    }
    const std::string copy_journal = contents(copy_folder.path / "tables.jnl");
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

// The same save cut in the folder itself is done again over what it wrote in part.
TEST_F(SavedApart, TheFoldersOwnUnfinishedSaveIsDoneOverWhatItWroteInPart) {
    {
        testing::DyingDesk dying;
        Database desk(folder, dying);
        rename_first(desk, "Anne Carter");
        ASSERT_TRUE(dying.dead);
    }
    // Part of the new name reached the row.
    std::string table = contents(folder / "people.dbf");
    const std::size_t name = load_le(table, 8, 2) + 1;
    ASSERT_EQ(table.substr(name, 4), "Ann ");
    table[name + 3] = 'e';
    overwrite(folder / "people.dbf", table);

    Database later(folder);
    EXPECT_EQ(names(later.open("people", "name")), "Anne Carter Bob");
    EXPECT_THAT(verify(later, "people"), IsEmpty());
}

} // namespace
} // namespace ksw::tables
