// A table's files put back from a copy while a desk has them open, by a copy over the file or by a rename:
// the desk's save lands in none of them, keeps what was typed, and goes through once the right files are
// back.
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

namespace fs = std::filesystem;

const Structure tickler_fields({{"name", FieldType::text, 30}, {"topic", FieldType::text, 20}});

struct Case {
    const char* table;
    std::vector<std::string> files; ///< Those put back.
    const char* field;              ///< The one that the desk changes, in no tag.
    Way way;

    friend void PrintTo(const Case& given, std::ostream* out) {
        *out << given.table << ", " << given.files.size()
             << (given.way == Way::in_place ? " in place" : " by rename");
    }
};

class Replaced : public TablesTest, public ::testing::WithParamInterface<Case> {
protected:
    Replaced() {
        make("people", {"Ann", "Bob"});
        create_table(me, "tickler", tickler_fields);
        create_table(me, "notes", tickler_fields, {{"name", "UPPER(name)"}});
        for (const char* table : {"tickler", "notes"}) {
            Cursor rows = me.open(table);
            add(rows, "Ann");
            add(rows, "Bob");
            EXPECT_TRUE(rows.commit());
        }
    }

    Files files_of(const std::vector<std::string>& names) const {
        Files files;
        for (const std::string& name : names)
            files[name] = contents(folder / name);
        return files;
    }
};

// Windows refuses to rename a file over one that is open, as the desk's is: there only a copy over the file
// can replace it.
TEST_P(Replaced, UnderAnOpenDeskTakesNoSaveUntilTheNewestFilesAreBack) {
    const Case& given = GetParam();
#ifdef _WIN32
    if (given.way == Way::by_rename)
        GTEST_SKIP() << "Windows cannot rename a file over one that a desk has open.";
#endif
    const std::string rows_file = std::string(given.table) + ".dbf";
    const Files older = files_of(given.files);
    {
        Cursor theirs = other.open(given.table);
        add(theirs, "Cyd");
        ASSERT_TRUE(theirs.commit());
    }
    Cursor mine = me.open(given.table);
    ASSERT_TRUE(mine.go(1));
    mine.set_value(given.field, "Carter's address"s);
    const Files newest = files_of(given.files);
    put_back(folder, older, given.way);

    EXPECT_THAT(error_of([&] { (void)mine.commit(); }),
                HasSubstr(rows_file + " was replaced while this desk had it open"));
    EXPECT_TRUE(mine.has_changes());
    EXPECT_EQ(files_of(given.files), older);

    put_back(folder, newest, given.way);
    ASSERT_TRUE(mine.commit());
    Database later(folder);
    Cursor seen = later.open(given.table);
    ASSERT_TRUE(seen.go(1));
    EXPECT_EQ(text(seen, given.field), "Carter's address");
    EXPECT_EQ(names(seen), "Ann Bob Cyd");
    EXPECT_THAT(verify(later, given.table), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Replaced,
    ::testing::Values(Case{"tickler", {"tickler.dbf"}, "topic", Way::in_place},
                      Case{"tickler", {"tickler.dbf"}, "topic", Way::by_rename},
                      Case{"notes", {"notes.dbf"}, "topic", Way::in_place},
                      Case{"notes", {"notes.dbf", "notes.cdx"}, "topic", Way::by_rename},
                      Case{"people", {"people.dbf", "people.cdx", "people.fpt"}, "notes", Way::in_place},
                      Case{"people", {"people.dbf", "people.cdx", "people.fpt"}, "notes", Way::by_rename}),
    [](const auto& info) {
        return info.param.table + std::to_string(info.param.files.size()) +
               (info.param.way == Way::in_place ? "InPlace" : "ByRename");
    });

class PutBack : public Replaced {};

// The desk read the table by the older memo file, and refused every save; the right one mends it as it is.
TEST_F(PutBack, TheMatchingMemoFileLetsAnOpenDeskSaveAgain) {
    {
        Cursor people = me.open("people");
        ASSERT_TRUE(people.go(1));
        people.set_value("notes", "Ann's injuries"s);
        ASSERT_TRUE(people.commit());
    }
    const Files older = files_of({"people.fpt"});
    {
        Cursor people = me.open("people");
        ASSERT_TRUE(people.go(2));
        people.set_value("notes", "Bob's injuries"s);
        ASSERT_TRUE(people.commit());
    }
    const Files newest = files_of({"people.fpt"});
    put_back(folder, older, Way::in_place);

    Cursor people = other.open("people");
    ASSERT_TRUE(people.go(1));
    people.set_value("notes", "Ann's new injuries"s);
    EXPECT_THAT(error_of([&] { (void)people.commit(); }),
                HasSubstr("people.fpt is damaged: it is older than"));
    EXPECT_EQ(files_of({"people.fpt"}), older);

    put_back(folder, newest, Way::in_place);
    ASSERT_TRUE(people.commit());
    Database later(folder);
    Cursor seen = later.open("people");
    ASSERT_TRUE(seen.go(2));
    EXPECT_EQ(text(seen, "notes"), "Bob's injuries");
    ASSERT_TRUE(seen.go(1));
    EXPECT_EQ(text(seen, "notes"), "Ann's new injuries");
    EXPECT_THAT(verify(later, "people"), IsEmpty());
}

// With no row added since the copy, only the save that the header records tells the copy from the table.
TEST_F(PutBack, ACopyOfAsManyRowsIsToldByItsSave) {
    const Files older = files_of({"tickler.dbf"});
    {
        Cursor theirs = other.open("tickler");
        ASSERT_TRUE(theirs.go(2));
        ASSERT_TRUE(theirs.write_value("topic", "Baker's injuries"s));
    }
    Cursor mine = me.open("tickler");
    ASSERT_TRUE(mine.go(1));
    mine.set_value("topic", "Carter's address"s);
    const Files newest = files_of({"tickler.dbf"});
    put_back(folder, older, Way::in_place);
    EXPECT_THAT(error_of([&] { (void)mine.commit(); }),
                HasSubstr("tickler.dbf was replaced while this desk had it open"));
    EXPECT_EQ(files_of({"tickler.dbf"}), older);

    put_back(folder, newest, Way::in_place);
    ASSERT_TRUE(mine.commit());
    Cursor seen = other.open("tickler");
    ASSERT_TRUE(seen.go(2));
    EXPECT_EQ(text(seen, "topic"), "Baker's injuries");
}

// An older copy is what the desk reads after the refusal, and refuses to save over until it is taken as it
// is.
TEST_F(PutBack, AnOlderTableIsReadAsItIsAfterTheRefusal) {
    const Files older = files_of({"tickler.dbf"});
    {
        Cursor theirs = other.open("tickler");
        add(theirs, "Cyd");
        ASSERT_TRUE(theirs.commit());
    }
    {
        Cursor mine = me.open("tickler");
        ASSERT_EQ(names(mine), "Ann Bob Cyd");
        ASSERT_TRUE(mine.go(1));
        mine.set_value("topic", "Carter's address"s);
        put_back(folder, older, Way::in_place);
        EXPECT_THAT(error_of([&] { (void)mine.commit(); }),
                    HasSubstr("was replaced while this desk had it open"));

        EXPECT_EQ(names(mine), "Ann Bob");
        EXPECT_THAT(error_of([&] { (void)mine.commit(); }),
                    HasSubstr("tickler.dbf is damaged: it is older than the folder's journal records"));
        EXPECT_EQ(files_of({"tickler.dbf"}), older);
    }
    EXPECT_TRUE(take_as_it_is(other, "tickler"));
    Cursor mine = me.open("tickler");
    ASSERT_TRUE(mine.go(1));
    ASSERT_TRUE(mine.write_value("topic", "Carter's address"s));
    EXPECT_EQ(names(other.open("tickler")), "Ann Bob");
    EXPECT_EQ(text(other.open("tickler"), "topic"), "Carter's address");
}

} // namespace
} // namespace ksw::tables
