// Whole-table jobs, and what they leave when they fail.
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

// Runs pack, change_structure, copy_rows and the other whole-table jobs on a small people table,
// then checks through a second desk, verify and the folder's listing what they leave. The
// constructor's cursor is closed before a test begins, as a table still open makes jobs such as
// pack throw InUse.
class Maintenance : public TablesTest {
protected:
    Maintenance() {
        // The order gives the row numbers the tests rely on: Cy 1, Gone 2, Bob 3, Ann 4.
        make("people", {"Cy", "Gone", "Bob", "Ann"});
        Cursor people = me.open("people");
        for (Cursor& row : people) {
            row.set_value("notes", "about " + text(row));
            row.set_value("owed", Decimal(text(row) == "Bob" ? 500 : 20));
            // A removed row keeps its number and its place in the file until pack, so Bob stays
            // row 3.
            if (text(row) == "Gone")
                row.remove();
        }
        EXPECT_TRUE(people.commit());
    }

    std::vector<std::string> files(const std::string& subfolder = "") const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder / subfolder))
            found.push_back(entry.path().filename().string());
        // directory_iterator gives entries in no set order, and the tests compare whole lists.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(Maintenance, PackDropsDeadRowsAndMemosAndKeepsTheTags) {
    const auto memo_size = file_size(folder / "people.fpt");
    // The condition names the rows to keep. Cy fails it and Gone is deleted, so two of the four
    // stored rows remain.
    pack(me, "people", [](const Row& row) { return text(row) != "Cy"; });
    const Cursor people = other.open("people", "name");
    EXPECT_EQ(people.stored_rows(), 2);
    EXPECT_EQ(text(people, "notes"), "about Ann");
    EXPECT_EQ(people.tags(), people_tags);
    EXPECT_LT(file_size(folder / "people.fpt"), memo_size);
    EXPECT_THAT(verify(me, "people"), IsEmpty());
    // The cursor of the other desk is still open here. The next line shows that a desk's own open
    // cursor stops a job as well.
    EXPECT_THROW(pack(me, "people"), InUse);
    EXPECT_THROW(empty_table(other, "people"), InUse);
    EXPECT_THROW(create_table(me, "people", people_fields), InUse);
}

TEST_F(Maintenance, ChangingTheStructureKeepsNumbersMemosAndTheTagsThatStillApply) {
    change_structure(me, "people",
                     Structure({{"extra", FieldType::logical},
                                {"notes", FieldType::memo},
                                {"name", FieldType::memo},
                                {"owed", FieldType::text, 8},
                                {"id", FieldType::text, 9}}));
    Cursor people = other.open("people", "id");
    // The field name becomes a memo, and its tag is not among those kept.
    EXPECT_THAT(people.tags(), ElementsAre(people_tags[1], people_tags[3]));
    EXPECT_EQ(names(people), "Cy Bob Ann");
    // Goes by row number, not by place in the id order, where the third is Ann. Bob is still row 3
    // because this job, unlike pack, keeps the deleted row 2.
    people.go(3);
    EXPECT_EQ(text(people, "notes") + text(people, "owed"), "about Bob500.00");
}

TEST_F(Maintenance, AJobThatFailsLeavesTheOldFilesAndNoOthers) {
    const std::string before = contents(folder / "people.dbf");
    // Five characters with two decimals hold 20.00 but not 500.00, so row 1 passes and Bob's row 3
    // is the one named.
    const Structure narrow({{"owed", FieldType::number, 5, 2}});
    EXPECT_THAT(error_of([&] { change_structure(me, "people", narrow); }), HasSubstr("500 in row 3"));
    // Text is never cut unseen: not a name, and not a memo made into text.
    for (const auto& cut : {std::pair{FieldSpec{"name", FieldType::text, 2}, "\"name\" in row 3"},
                            std::pair{FieldSpec{"notes", FieldType::text, 7}, "\"notes\" in row 1"}})
        EXPECT_THAT(error_of([&] { change_structure(me, "people", Structure({cut.first})); }),
                    HasSubstr(cut.second));
    EXPECT_THROW(change_structure(me, "people", Structure({{"notes", FieldType::date}})), Error);
    EXPECT_THROW(add_tag(me, "people", {"bad", "name+born"}), Error);
    EXPECT_EQ(contents(folder / "people.dbf"), before);
    EXPECT_THAT(files(), ElementsAre("people.cdx", "people.dbf", "people.fpt", "tables.jnl"));

    // What only a deleted row held is no reason to refuse.
    change_structure(me, "people", Structure({{"name", FieldType::text, 3}}));
    // Gone has four characters and would not fit the new width of three.
    EXPECT_EQ(names(other.open("people")), "Cy Bob Ann");
}

TEST_F(Maintenance, CopiesTakeTheViewWithItsPendingRows) {
    Cursor people = me.open("people", "name");
    add(people, "Dee");
    people.set_filter([](const Row& row) { return text(row) != "Cy"; });
    copy_rows(people, me, "sorted", {"owed", "name"});
    // Opened without a tag, the copy shows its stored order: by owed, then name. Dee was never
    // committed, yet is copied, and comes before Ann with 20 and Bob with 500.
    EXPECT_EQ(names(me.open("sorted")), "Dee Ann Bob");

    create_table(me, "short", Structure({{"notes", FieldType::text, 7}, {"name", FieldType::text, 2}}));
    Cursor open_meanwhile = other.open("short");
    // Appending works while another desk has the table open, and that desk's cursor sees the new
    // rows. Unlike change_structure, it cuts text to the field: "about Ann" becomes "about A".
    append_from(me, "short", people);
    EXPECT_EQ(names(open_meanwhile), "An Bo De");
    open_meanwhile.first();
    EXPECT_EQ(text(open_meanwhile, "notes"), "about A");
}

TEST_F(Maintenance, TagsAreRebuiltWithoutTheOldIndexAndDroppedWithIt) {
    std::filesystem::remove(folder / "people.cdx");
    EXPECT_THAT(error_of([&] { me.open("people"); }), HasSubstr("people.cdx is missing"));
    // The tags come from the caller, so the missing index is not needed.
    rebuild_tags(me, "people", {people_tags[1]});
    drop_tag(me, "people", "id");
    EXPECT_THAT(me.open("people").tags(), IsEmpty());
    add_tag(me, "people", people_tags[0]);
    // This cursor is a temporary that ends with the statement; held open, it would make
    // empty_table throw InUse.
    EXPECT_EQ(names(other.open("people", "name")), "Ann Bob Cy");
    empty_table(me, "people");
    EXPECT_EQ(other.open("people", "name").stored_rows(), 0);
    drop_table(me, "people");
    EXPECT_THAT(files(), ElementsAre("tables.jnl"));
}

TEST_F(Maintenance, SortsMoreKeysThanItHoldsInMemory) {
    std::mt19937 random(1);
    int left = 30'000;
    create_table(me, "large", Structure({{"name", FieldType::text, 150}}), {{"name", "name"}},
                 [&](Record& row) {
                     row.set_value("name", std::to_string(random() % 9000));
                     // Gives 30,000 rows; the call that returns false adds none. With only 9000
                     // possible names, many keys are equal.
                     return left-- > 0;
                 });
    EXPECT_THAT(verify(me, "large"), IsEmpty());
    // Four files from the fixture and two for large, which has no memo field; a leftover sorting
    // file would make seven.
    EXPECT_EQ(files().size(), 6);
}

TEST_F(Maintenance, FilesAreFoundAndReplacedWhateverTheirCase) {
    std::filesystem::create_directory(folder / "Old");
    for (const std::string extension : {".dbf", ".fpt", ".cdx"})
        std::filesystem::rename(folder / ("people" + extension), folder / ("Old/PEOPLE" + extension));
    pack(me, "old/people");
    EXPECT_EQ(other.open("OLD/People.DBF").stored_rows(), 3);
    // The packed files take over the old spelling; on a case-sensitive file system a second set
    // could otherwise appear beside them.
    EXPECT_THAT(files("Old"), ElementsAre("PEOPLE.cdx", "PEOPLE.dbf", "PEOPLE.fpt"));
    EXPECT_THROW(me.open("../people"), Error);
}

TEST_F(Maintenance, AForeignFolderIsReadWithoutAWrite) {
    std::filesystem::create_directory(folder / "foreign");
    for (const std::string extension : {".dbf", ".fpt", ".cdx"})
        std::filesystem::copy_file(folder / ("people" + extension), folder / ("foreign/people" + extension));
    std::filesystem::copy_file(folder / "people.dbf", folder / "foreign/people.new");
    Database visitor(folder / "foreign");
    EXPECT_EQ(read_structure(folder / "foreign/PEOPLE.NEW"), people_fields);
    EXPECT_EQ(names(visitor.open("people.new", "", Access::read_only)), "Cy Bob Ann");
    EXPECT_EQ(text(visitor.open("people", "name", Access::read_only), "notes"), "about Ann");
    // Without tables.jnl in the list, opening to read has made no journal.
    EXPECT_THAT(files("foreign"), ElementsAre("people.cdx", "people.dbf", "people.fpt", "people.new"));
}

TEST_F(Maintenance, ARebuiltTableStaysWritableForThoseWhoCouldWriteIt) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no owner and group bits; a new file takes its folder's permissions.";
#endif
    using std::filesystem::perms;
    // Under the common umask of 022 a new file lacks group write, so the bit survives only if pack
    // carries it over to the new index.
    const perms shared = perms::owner_read | perms::owner_write | perms::group_read | perms::group_write;
    permissions(folder / "people.cdx", shared);
    pack(me, "people");
    EXPECT_EQ(status(folder / "people.cdx").permissions(), shared);
}

} // namespace
} // namespace ksw::tables
