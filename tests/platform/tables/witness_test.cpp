// Other people's programs read what we write, and we read what they write.
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

class Witnesses : public TablesTest {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "The witnesses are Linux programs: python3 with dbfread and dbf, and index_dump.";
#endif
    }

    std::string output_of(const std::string& command) const {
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
    EXPECT_EQ(python(R"(import dbfread
for r in dbfread.DBF('people.dbf'):
    memo = r['NOTES']
    print(ascii(r['NAME']), r['BORN'], r['OWED'], r['OPEN'], ascii(memo[:9]), len(memo))
)"),
              "'Ren\\xe9e \\u20ac' 2024-02-29 -12.5 False 'one\\r\\ntwo ' 9\n"
              "'Long' None None None 'xxxxxxxxx' 5000\n");
}

TEST_F(Witnesses, IndexDumpListsOurKeysInOurOrderAfterChanges) {
    std::mt19937 random(7);
    const auto some_name = [&random] {
        const std::string name = "n" + std::to_string(random() % 900);
        return random() % 3 == 0 ? name + " jr" : name;
    };
    std::vector<std::string> first_names(1500);
    std::generate(first_names.begin(), first_names.end(), some_name);
    make("people", first_names);
    Cursor people = me.open("people");
    for (RecordNumber record = 1; record <= 3000; ++record) {
        if (!people.go(record))
            people.append();
        people.set_value("name", some_name());
        people.set_value("born", std::chrono::year(1940 + static_cast<int>(random() % 80)) / 3 / 4);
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
        EXPECT_TRUE(listed == expected) << listed.substr(0, 200) << "\nand we have\n"
                                        << expected.substr(0, 200);
    }
}

TEST_F(Witnesses, WeReadAndExtendATableWrittenByPythonDbf) {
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

} // namespace
} // namespace ksw::tables
