// Other people's programs read what we write, and we read what they write.
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

using ::testing::Field;

// Runs outside programs with the data folder as their working directory, so scripts and commands
// name the tables without a path.
class Witnesses : public TablesTest {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "The witnesses are Linux programs: python3 with dbfread and dbf, and index_dump.";
#endif
    }

    std::string output_of(const std::string& command) const {
        // Both output streams go to one file, so a Python traceback becomes the failure message. A
        // bad status does not stop the test; the caller still compares whatever was written.
        const int status =
            std::system(("cd '" + folder.string() + "' && " + command + " >output 2>&1").c_str());
        std::string output = contents(folder / "output");
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    std::string python(const std::string& script) const {
        overwrite(folder / "script.py", script);
        return output_of("/usr/bin/python3 script.py");
    }
};

TEST_F(Witnesses, DbfreadReadsOurRowsAndMemos) {
    make("people", {"Ren\xE9\x65 \x80", "Gone"});
    Cursor people = me.open("people");
    people.set_value("born", 2024y / 2 / 29);
    people.set_value("owed", number("-12.5"));
    people.set_value("open", false);
    people.set_value("notes", "one\r\ntwo "s);
    people.next();
    people.remove();
    add(people, "Long");
    people.set_value("notes", std::string(5000, 'x'));
    ASSERT_TRUE(people.commit());
    // The removed row Gone must be missing from the list. The length 9 counts the memo's trailing
    // blank and both bytes of its line end, and each None is a field left blank in Long.
    EXPECT_EQ(python(R"(import dbfread
for r in dbfread.DBF('people.dbf'):
    memo = r['NOTES']
    print(ascii(r['NAME']), r['BORN'], r['OWED'], r['OPEN'], ascii(memo[:9]), len(memo))
)"),
              "'Ren\\xe9e \\u20ac' 2024-02-29 -12.5 False 'one\\r\\ntwo ' 9\n"
              "'Long' None None None 'xxxxxxxxx' 5000\n");
}

TEST_F(Witnesses, IndexDumpListsOurKeysInOurOrderAfterChanges) {
    // The fixed seed gives the same rows on every run.
    std::mt19937 random(7);
    // At most 1800 different names for 3000 rows give equal keys, and n12 beside n12 jr gives keys
    // of which one begins the other.
    const auto some_name = [&random] {
        const std::string name = "n" + std::to_string(random() % 900);
        return random() % 3 == 0 ? name + " jr" : name;
    };
    std::vector<std::string> first_names(1500);
    std::generate(first_names.begin(), first_names.end(), some_name);
    make("people", first_names);
    Cursor people = me.open("people");
    // Records 1 to 1500 are changed; from 1501 on, go fails and a row is appended. 3000 is a
    // multiple of 500, so the last commit leaves nothing unsaved.
    for (RecordNumber record = 1; record <= 3000; ++record) {
        if (!people.go(record))
            people.append();
        people.set_value("name", some_name());
        people.set_value("born", std::chrono::year(1940 + static_cast<int>(random() % 80)) / 3 / 4);
        // The cast comes before the subtraction because random() is unsigned and would wrap for
        // remainders below 2000. The amounts run from -200.0 to 199.9, so the order of negative
        // keys is tested too.
        people.set_value("owed", Decimal::scaled(static_cast<int>(random() % 4000) - 2000, 1));
        if (record % 500 == 0) {
            ASSERT_TRUE(people.commit());
        }
    }
    for (const auto& [tag, type] : {std::pair{"name", "char"}, {"owed", "num"}, {"born", "date"}}) {
        people.set_order(tag);
        std::string expected;
        for (const Cursor& row : people)
            expected += row.key() + " " + std::to_string(row.record_number()) + "\n";
        const std::string listed =
            output_of("index_dump --type="s + type + " --tag=$(echo " + tag + " | tr a-z A-Z) people.cdx");
        // Compared as a bool, so a mismatch prints the first 200 characters of each list and not
        // all 3000 lines.
        EXPECT_TRUE(listed == expected) << listed.substr(0, 200) << "\nand we have\n"
                                        << expected.substr(0, 200);
    }
}

TEST_F(Witnesses, WeReadAndExtendATableWrittenByPythonDbf) {
    // The first row is deleted once both are written, so the cursor opened below must pass over
    // it.
    python(R"(import datetime, dbf
kind = next(name for name, table in dbf.table_types.items() if 0x30 in table._supported_tables)
t = dbf.Table('theirs', 'name C(12); born D; owed N(7,2); open L; notes M', dbf_type=kind, codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('Gone',))
t.append(('Zo\xeb', datetime.date(1999, 12, 31), -3.5, True, 'a memo ' * 100 + 'end'))
dbf.delete(t[0])
t.close()
)");
    add_tag(me, "theirs", {"name", "name"});
    Cursor theirs = me.open("theirs", "name");
    EXPECT_EQ(names(theirs), "Zo\xEB");
    EXPECT_TRUE(theirs.value("born") == Value(1999y / 12 / 31));
    EXPECT_TRUE(theirs.value("owed") == Value(number("-3.5")));
    EXPECT_TRUE(theirs.value("open") == Value(true));
    // The repeated piece is 7 characters long with its trailing blank: 7 * 100, and 3 for the end,
    // make 703.
    EXPECT_EQ(text(theirs, "notes").size(), 703);
    // Its memo file ends within its last block, short of where its header says the free space begins.
    EXPECT_THAT(verify(other, "theirs"), IsEmpty());

    add(theirs, "Ours");
    theirs.set_value("notes", "added"s);
    ASSERT_TRUE(theirs.commit());
    EXPECT_EQ(python("import dbfread\nprint([r['NOTES'][-5:] for r in dbfread.DBF('theirs.dbf')])"),
              "['o end', 'added']\n");
    EXPECT_THAT(verify(other, "theirs"), IsEmpty());
}

// Adding a field, python3-dbf writes the table and its memo file anew, with texts at other blocks and an
// empty text for a row that had none, and keeps the header bytes that carry the table's stamp.
TEST_F(Witnesses, AMemoFileThatPythonDbfWroteAnewWithItsTableIsTakenAndOneFromBeforeIsNot) {
    make("people", {"Ann", "Bob", "Cyd"});
    const auto write_notes = [this](const char* name, const std::string& notes) {
        Cursor people = me.open("people", "name");
        ASSERT_TRUE(people.seek(name));
        people.set_value("notes", notes);
        ASSERT_TRUE(people.commit());
    };
    write_notes("ANN", "Ann's first injuries");
    write_notes("BOB", "Bob's injuries");
    write_notes("ANN", "Ann's injuries");
    const std::string before = contents(folder / "people.fpt");
    python("import dbf\nt = dbf.Table('people.dbf')\nt.open(dbf.READ_WRITE)\nt.add_fields('extra "
           "C(5)')\nt.close()\n");
    // Were the bytes equal, the old file put back further down would be no different from the new
    // one, and the second half would prove nothing.
    ASSERT_NE(contents(folder / "people.fpt"), before);
    // Reads every memo in name order. A row without notes adds an empty text, so Cyd shows as a
    // lone semicolon at the end.
    const auto notes = [](Database& user) {
        Cursor people = user.open("people", "name");
        std::string all;
        for (people.first(); people.has_row(); people.next())
            all += std::get<std::string>(people.value("notes")) + ";";
        return all;
    };

    Database later(folder);
    EXPECT_THAT(
        error_of([&] { notes(later); }),
        HasSubstr("people.fpt is damaged: another program has written it anew with people.dbf, as one "
                  "that adds or drops a field, or packs the table, does"));
    EXPECT_THAT(find_faults(later, "people"), ElementsAre(Field(&Fault::cure, Cure::take_as_it_is)));
    // Accepting the files is enough here: afterwards verify finds no fault and each text is found
    // under its own row again.
    EXPECT_TRUE(take_as_it_is(later, "people").memos_rewritten);
    EXPECT_THAT(verify(later, "people"), IsEmpty());
    EXPECT_EQ(notes(later), "Ann's injuries;Bob's injuries;;");
    {
        // A save made after the acceptance must leave files that dbfread still reads.
        Cursor people = later.open("people", "name");
        ASSERT_TRUE(people.seek("BOB"s));
        people.set_value("notes", "Bob's later injuries"s);
        ASSERT_TRUE(people.commit());
    }
    EXPECT_EQ(python("import dbfread\nprint([r['NOTES'] for r in dbfread.DBF('people.dbf')])"),
              "[\"Ann's injuries\", \"Bob's later injuries\", '']\n");

    // The memo file from before the new field is well formed and carries the stamp, but its texts lie where
    // the rows pointed before.
    const std::string table = contents(folder / "people.dbf");
    overwrite(folder / "people.fpt", before);
    Database fresh(folder);
    EXPECT_THAT(
        error_of([&] { notes(fresh); }),
        HasSubstr("people.fpt is damaged: it was written for people.dbf before another program changed "
                  "the fields of people.dbf"));
    EXPECT_THAT(find_faults(fresh, "people"), ElementsAre(Field(&Fault::cure, Cure::backup)));
    // The older memo file cannot be accepted in the same way: the call gives nothing back, and
    // people.dbf keeps its bytes.
    EXPECT_FALSE(take_as_it_is(fresh, "people"));
    EXPECT_EQ(contents(folder / "people.dbf"), table);
}

} // namespace
} // namespace ksw::tables
