// A desk that stays open while a colleague saves and the folder's files are put back, restored or cut under
// it: it checks what it knows against the files and the journal, reads them as they are, and stores nothing
// over a fault that a desk opened afresh would name.
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

namespace fs = std::filesystem;

class CatchUp : public TablesTest {
protected:
    CatchUp() {
        make("people", {"Ann", "Bob", "Cyd"});
        third.set_retries(0);
    }

    Files files_of(const std::vector<std::string>& names) const {
        Files files;
        for (const std::string& name : names)
            files[name] = contents(folder / name);
        return files;
    }

    /// What a desk that opens the folder now is told when it makes the same save.
    std::string fresh_desk_refusal(RecordNumber record, std::string_view field, const Value& value) const {
        Database fresh(folder);
        return error_of([&] {
            Cursor rows = fresh.open("people");
            ASSERT_TRUE(rows.go(record));
            rows.set_value(field, value);
            (void)rows.commit();
        });
    }

    Database third{folder};
};

struct PutBackCase {
    std::vector<std::string> files;
    const char* theirs; ///< The field of row 2 that the colleague saves before the put-back.
    Value value;
    Way way;

    friend void PrintTo(const PutBackCase& given, std::ostream* out) {
        *out << given.files.size() << " files after a save of " << given.theirs << ", "
             << way_name(given.way);
    }
};

class PutBackAfterASave : public CatchUp, public ::testing::WithParamInterface<PutBackCase> {};

// The colleague's save moved the counter, so the desk catches up; what it then finds is older than the
// journal's record, however the files agree with each other.
TEST_P(PutBackAfterASave, IsNamedAsAtTheOpenAndTakesNoSave) {
    const PutBackCase& given = GetParam();
#ifdef _WIN32
    if (given.way == Way::by_rename)
        GTEST_SKIP() << "Windows cannot rename a file over one that a desk has open.";
#endif
    Cursor mine = me.open("people");
    ASSERT_EQ(names(mine), "Ann Bob Cyd");
    ASSERT_TRUE(mine.go(3));
    mine.set_value("id", "77"s);
    const Files older = files_of(given.files);
    {
        Cursor theirs = other.open("people");
        ASSERT_TRUE(theirs.go(2));
        ASSERT_TRUE(theirs.write_value(given.theirs, given.value));
    }
    put_back(folder, older, given.way);

    const std::string refused = error_of([&] { (void)mine.commit(); });
    EXPECT_EQ(refused, fresh_desk_refusal(3, "id", "77"s));
    EXPECT_THAT(refused, HasSubstr("people.dbf is damaged: it is older than"));
    EXPECT_THAT(refused, HasSubstr("repair"));
    EXPECT_TRUE(mine.has_changes());
    EXPECT_EQ(files_of(given.files), older);
    // A second try meets the same fault, in the same words.
    EXPECT_EQ(error_of([&] { (void)mine.commit(); }), refused);
    EXPECT_EQ(names(mine), "Ann Bob Cyd");

    Database later(folder);
    std::string found;
    for (const std::string& fault : verify(later, "people"))
        found += fault;
    EXPECT_THAT(found, HasSubstr("people.dbf is damaged"));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PutBackAfterASave,
    ::testing::Values(
        PutBackCase{{"people.dbf", "people.cdx", "people.fpt"}, "notes", "Bob's injuries"s, Way::in_place},
        PutBackCase{{"people.dbf", "people.cdx", "people.fpt"}, "notes", "Bob's injuries"s, Way::by_rename},
        PutBackCase{{"people.dbf"}, "notes", "Bob's injuries"s, Way::in_place},
        PutBackCase{{"people.dbf"}, "open", true, Way::in_place},
        PutBackCase{{"people.dbf", "people.cdx"}, "name", "Bobby"s, Way::in_place}),
    [](const auto& info) {
        return std::string(info.param.theirs) + std::to_string(info.param.files.size()) +
               way_name(info.param.way);
    });

class RestoredWhole : public CatchUp, public ::testing::WithParamInterface<Way> {
protected:
    Files whole_folder() const { return files_of({"people.dbf", "people.cdx", "people.fpt", "tables.jnl"}); }
};

// After the restore the memo file is shorter, so the next text goes to the block where the text that the desk
// showed lay: the desk must read it again, and never show or save the older text under the other row. Each
// read looks, as after a pause; put back in place, the files then hold the very stamps that the desk knew,
// and only the journal tells that they are not the files that it read.
TEST_P(RestoredWhole, ShowsEachRowOnlyItsOwnText) {
    const Way way = GetParam();
#ifdef _WIN32
    if (way == Way::by_rename)
        GTEST_SKIP() << "Windows cannot rename a file over one that a desk has open.";
#endif
    const Files backup = whole_folder();
    {
        Cursor theirs = other.open("people");
        ASSERT_TRUE(theirs.go(1));
        ASSERT_TRUE(theirs.write_value("notes", "Ann's injuries"s));
    }
    me.set_look_interval(0ms);
    Cursor mine = me.open("people");
    ASSERT_TRUE(mine.go(1));
    ASSERT_EQ(text(mine, "notes"), "Ann's injuries");

    put_back(folder, backup, way);
    {
        Cursor theirs = third.open("people");
        ASSERT_TRUE(theirs.go(2));
        ASSERT_TRUE(theirs.write_value("notes", "Bob's injuries"s));
    }
    ASSERT_TRUE(mine.go(2));
    EXPECT_EQ(text(mine, "notes"), "Bob's injuries");
    ASSERT_TRUE(mine.go(1));
    EXPECT_EQ(text(mine, "notes"), "");

    ASSERT_TRUE(mine.go(2));
    mine.set_value("notes", text(mine, "notes") + " - seen at desk A");
    ASSERT_TRUE(mine.commit());
    Database later(folder);
    Cursor seen = later.open("people");
    ASSERT_TRUE(seen.go(2));
    EXPECT_EQ(text(seen, "notes"), "Bob's injuries - seen at desk A");
    EXPECT_THAT(verify(later, "people"), IsEmpty());
}

// Nobody saves after the restore: the desk finds the older files at its next read, as they are, without a
// restart and keeping what was typed.
TEST_P(RestoredWhole, IsReadAsItIsAtTheNextReadAfterAPause) {
    const Way way = GetParam();
#ifdef _WIN32
    if (way == Way::by_rename)
        GTEST_SKIP() << "Windows cannot rename a file over one that a desk has open.";
#endif
    const Files backup = whole_folder();
    {
        Cursor theirs = other.open("people");
        add(theirs, "Dee");
        ASSERT_TRUE(theirs.commit());
    }
    me.set_look_interval(0ms);
    Cursor mine = me.open("people");
    ASSERT_EQ(names(mine), "Ann Bob Cyd Dee");
    ASSERT_TRUE(mine.go(1));
    mine.set_value("id", "77"s);

    put_back(folder, backup, way);
    EXPECT_EQ(names(mine), "Ann Bob Cyd");
    EXPECT_TRUE(mine.has_changes());
    ASSERT_TRUE(mine.commit());
    Database later(folder);
    EXPECT_EQ(names(later.open("people")), "Ann Bob Cyd");
    EXPECT_THAT(verify(later, "people"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tables, RestoredWhole, ::testing::Values(Way::in_place, Way::by_rename),
                         [](const auto& info) { return way_name(info.param); });

// A table put back while nobody saved moves no counter: the look that the desk takes after a pause finds it.
TEST_F(CatchUp, ATablePutBackWhileNobodySavedIsSeenAtTheNextRead) {
    const Files older = files_of({"people.dbf", "people.cdx", "people.fpt"});
    {
        Cursor theirs = other.open("people");
        add(theirs, "Dee");
        ASSERT_TRUE(theirs.commit());
    }
    me.set_look_interval(0ms);
    Cursor mine = me.open("people");
    ASSERT_EQ(names(mine), "Ann Bob Cyd Dee");
    ASSERT_TRUE(mine.go(1));
    mine.set_value("id", "77"s);
    put_back(folder, older, Way::in_place);

    EXPECT_EQ(names(mine), "Ann Bob Cyd");
    // What was typed was typed against the newer table, as it is when the desk had not looked.
    EXPECT_THAT(error_of([&] { (void)mine.commit(); }),
                HasSubstr("people.dbf was replaced while this desk had it open"));
    const std::string refused = error_of([&] { (void)mine.commit(); });
    EXPECT_EQ(refused, fresh_desk_refusal(1, "id", "77"s));
    EXPECT_THAT(refused, HasSubstr("it is older than the folder's journal records"));
    EXPECT_TRUE(mine.has_changes());
    EXPECT_EQ(contents(folder / "people.dbf"), older.at("people.dbf"));
}

struct CutCase {
    std::uint64_t cut;   ///< Bytes cut from the end of the table's file.
    bool colleague_save; ///< Whether the counter moved after the cut.

    friend void PrintTo(const CutCase& given, std::ostream* out) {
        *out << given.cut << " bytes" << (given.colleague_save ? " after a save" : "");
    }
};

class CutUnderADesk : public CatchUp, public ::testing::WithParamInterface<CutCase> {};

// A header that counts rows that the file no longer holds is named at the catch-up and at the append in the
// words of the open, and no row is written over the place of those that were cut.
TEST_P(CutUnderADesk, IsNamedAsAtTheOpenAndTakesNoRow) {
    const CutCase& given = GetParam();
    Cursor mine = me.open("people");
    ASSERT_EQ(names(mine), "Ann Bob Cyd");
    Cursor theirs = other.open("people");
    ASSERT_TRUE(theirs.go(1));
    if (given.colleague_save) {
        ASSERT_TRUE(theirs.write_value("owed", number("12.50")));
    }
    const fs::path rows_file = folder / "people.dbf";
    fs::resize_file(rows_file, fs::file_size(rows_file) - given.cut);
    const std::string cut_short = contents(rows_file);
    const std::string at_open = error_of([&] { (void)Database(folder).open("people"); });
    ASSERT_THAT(at_open, HasSubstr("too short for its 3 rows"));
    ASSERT_THAT(at_open, HasSubstr("repair"));

    if (given.colleague_save) {
        EXPECT_EQ(error_of([&] { (void)names(mine); }), at_open);
    }
    add(mine, "Dee");
    EXPECT_EQ(error_of([&] { (void)mine.commit(); }), at_open);
    EXPECT_TRUE(mine.has_changes());
    EXPECT_EQ(contents(rows_file), cut_short);
}

INSTANTIATE_TEST_SUITE_P(Tables, CutUnderADesk,
                         ::testing::Values(CutCase{34, false}, CutCase{34, true}, CutCase{100, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.cut) +
                                    (info.param.colleague_save ? "AfterASave" : "WhileNobodySaved");
                         });

struct MemoCutCase {
    const char* name;
    std::uint64_t into; ///< How far into the last memo the file now ends.
    const char* read;   ///< What a read of that memo names.

    friend void PrintTo(const MemoCutCase& given, std::ostream* out) { *out << given.name; }
};

class MemoCut : public CatchUp, public ::testing::WithParamInterface<MemoCutCase> {};

// The commit's filling of the last block would otherwise stand for the rest of the cut memo.
TEST_P(MemoCut, IsNamedAtTheCommitAsAtARead) {
    const MemoCutCase& given = GetParam();
    const fs::path memos = folder / "people.fpt";
    {
        Cursor rows = other.open("people");
        ASSERT_TRUE(rows.go(1));
        ASSERT_TRUE(rows.write_value("notes", "Ann's injuries"s));
    }
    const std::uint64_t last_begins = fs::file_size(memos);
    {
        Cursor rows = other.open("people");
        ASSERT_TRUE(rows.go(2));
        ASSERT_TRUE(rows.write_value("notes", std::string(100, 'b')));
    }
    Cursor mine = me.open("people");
    ASSERT_TRUE(mine.go(3));
    mine.set_value("notes", "Cyd's injuries"s);
    fs::resize_file(memos, last_begins + given.into);
    const std::string cut_short = contents(memos);

    const std::string read = error_of([&] {
        Cursor fresh = Database(folder).open("people");
        ASSERT_TRUE(fresh.go(2));
        (void)text(fresh, "notes");
    });
    ASSERT_THAT(read, HasSubstr(given.read));
    EXPECT_EQ(error_of([&] { (void)mine.commit(); }), read);
    EXPECT_TRUE(mine.has_changes());
    EXPECT_EQ(contents(memos), cut_short);
}

INSTANTIATE_TEST_SUITE_P(Tables, MemoCut,
                         ::testing::Values(MemoCutCase{"InsideItsLength", 6, "there is no memo at block"},
                                           MemoCutCase{"InsideItsText", 60, "runs past its end"},
                                           MemoCutCase{"AtABlockInsideItsText", 64, "runs past its end"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ksw::tables
