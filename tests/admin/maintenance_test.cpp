// Re-indexing, the table tool and the developers' tools.
#include "admin/admin.h"
#include "admin/maintenance/structure_changes.h"
#include "data/client.h"
#include "data/file_names.h"
#include "data/reindex.h"
#include "data/schema/auto.h"
#include "data/schema/catalog.h"
#include "data/schema/clidocs.h"
#include "data/schema/comments.h"
#include "data/schema/defends.h"
#include "data/schema/let_prog.h"
#include "data/schema/notes.h"
#include "data/schema/usesys.h"
#include "platform/fields/code_page.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw {
namespace {

using testing::Driver;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Office;

class Maintenance : public ::testing::Test {
protected:
    // Goes through both confirmations and starts the work. The closing message is left for the
    // test to answer, since it tells success from refusal.
    static void reindex(Driver& user) {
        user.menu({"Utilities", "Re-Index Databases"});
        user.answer("Are You Sure You Are The Only User?", "Yes");
        user.answer("Last Chance!", "Yes");
        user.click("Proceed");
    }

    // The access code depends on the office clock's day, so it is worked out here rather than
    // written down. It is typed in lower case, which the tool has to accept. The test takes over
    // at whatever the tool says about the chosen file.
    void open_table(Driver& user, const QString& file) {
        user.menu({"Utilities", "Expert Help"});
        user.enter("Enter Password", user.app().office.access_code(office.clock.today()).toLower());
        user.double_click_line(file);
    }

    void add_task(const QString& owner, const QString& line, QDate due, bool done = false) {
        office.add_row(
            {{notes::client_id, owner}, {notes::line, line}, {notes::notedate, due}, {notes::doneyet, done}});
    }

    /// Every table file but the users', whose on-line flags come and go with the logins.
    QByteArray stored_tables() const {
        QByteArray bytes;
        // The listing is sorted by name, so two calls over unchanged files join the same bytes in
        // the same order and can be compared whole.
        for (const QString& file : office.folder.entryList({"*.dbf", "*.cdx", "*.fpt"}))
            bytes += file.startsWith("usesys") ? QByteArray() : read_file(office.folder.filePath(file));
        return bytes;
    }

    void expect_sound_tables() {
        // `verify` returns the faults it finds, so an empty result for every table of the schema
        // is what counts as sound.
        for (const schema::Table& table : schema::all_tables())
            EXPECT_THAT(tables::verify(office.database, table.name), IsEmpty()) << table.name;
    }

    Office office;
    // Declared after `office` because its initialiser adds the client there, and members are
    // initialised in the order of declaration.
    QString id = office.add_client("Adams", "Ann");
};

TEST_F(Maintenance, ReindexPurgesWhatItShouldAndNothingElse) {
    const QDate today = office.clock.today();
    // The two sides of the age limit: a task 90 days old must stay and one 91 days old must go.
    // The undated task has no age and stays.
    add_task(id, "b 90 days", today.addDays(-90));
    add_task(id, "b 91 days", today.addDays(-91));
    add_task(id, "a undated", {});
    // Three rows that differ only in the done flag must shrink to one, and the expected list shows
    // the open one surviving. `C thrice` differs in case, so it is no duplicate.
    for (const bool done : {true, false, true})
        add_task(id, "c thrice", today, done);
    add_task(id, "C thrice", today);
    add_task("", "ownerless", today);
    // Of these two documents one has no name, and a single row is expected to be left.
    office.add_row({{clidocs::client_id, id}});
    office.add_row({{clidocs::client_id, id}, {clidocs::doc_name, "Dr. Only"}});

    Driver user(office);
    reindex(user);
    user.answer("Re-Indexing has been completed.");
    user.answer("You may then Re-Start");

    EXPECT_TRUE(user.has_ended());
    QStringList tasks;
    for (const Record& task : office.rows(notes::table, id))
        tasks << task[notes::line] + (task[notes::doneyet] ? " done" : "");
    EXPECT_THAT(tasks, ElementsAre("C thrice", "a undated", "b 90 days", "c thrice"));
    EXPECT_THAT(office.rows(notes::table, ""), IsEmpty());
    // The sorted companion table must lose the same number of rows as the tasks did.
    EXPECT_EQ(office.rows("notes_sort").size(), office.rows(notes::table).size());
    EXPECT_EQ(office.rows(clidocs::table, id).size(), 1U);
    EXPECT_FALSE(office.rows(usesys::table).front()[usesys::is_online]);
    expect_sound_tables();
}

TEST_F(Maintenance, ReindexBesideASecondUserChangesNothingAndSaysSo) {
    // A year old, so a re-index that went ahead would purge it and the comparison of the files
    // would fail.
    add_task(id, "old", office.clock.today().addYears(-1));
    Driver user(office), colleague(office);
    office.add_row({{let_prog::client_id, id}});
    {
        tables::Cursor sent = office.database.open(let_prog::table);
        sent.remove();
        ASSERT_TRUE(sent.commit());
    }
    // Taken after both logins and after the rows were prepared, so a difference can come only from
    // the attempt to re-index.
    const QByteArray before = stored_tables();
    reindex(user);

    EXPECT_TRUE(user.message().contains("auto2")) << user.message().toStdString();
    user.answer("Re-Indexing has NOT been completed.");
    EXPECT_TRUE(user.has_ended());
    EXPECT_TRUE(stored_tables() == before);
    // The second user must still be able to work after the first one's run has ended.
    colleague.go_to_client(id);
    expect_sound_tables();
}

TEST_F(Maintenance, ReindexNamesATableWithRowsPastItsCountAndItsCure) {
    office.add_client("Baker", "Bob");
    QFile table(office.folder.filePath("auto.dbf"));
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    // The header of a table file keeps its row count from byte 4, lowest byte first. Lowering that
    // byte by one leaves the last row in the file but outside the count, which gives the `1 row
    // past` of the message.
    table.seek(4);
    char count = 0;
    ASSERT_TRUE(table.getChar(&count));
    // Reading the byte moved the position on to 5, so without this the new value would land in the
    // next byte.
    table.seek(4);
    table.putChar(static_cast<char>(count - 1));
    // Closed before the login, so that the changed byte has reached the file when the program
    // opens it.
    table.close();

    Driver user(office);
    reindex(user);
    const std::string folder = QDir::toNativeSeparators(office.folder.path()).toStdString();
    EXPECT_THAT(
        user.message().toStdString(),
        ::testing::AllOf(::testing::HasSubstr("The table auto.dbf is damaged: it holds 1 row past the "),
                         ::testing::HasSubstr("kestrowe-setup repair " + folder)));
    user.answer("Re-Indexing has NOT been completed.");
    EXPECT_TRUE(user.has_ended());
}

TEST_F(Maintenance, ReindexOpensOnlyAfterTwoYesesAndItsCancelTouchesNothing) {
    Driver user(office);
    const QByteArray before = stored_tables();
    // The first round stops at the first question and the second round at the second. Neither may
    // leave a window open.
    for (const QStringList& answers : {QStringList{"No"}, QStringList{"Yes", "No"}}) {
        user.menu({"Utilities", "Re-Index Databases"});
        user.answer("Are You Sure You Are The Only User?", answers[0]);
        if (answers.size() > 1)
            user.answer("Last Chance! Are You The Only Current User?", answers[1]);
        EXPECT_FALSE(user.ui().in_modal_window()) << answers.join(", ").toStdString();
    }
    user.menu({"Utilities", "Re-Index Databases"});
    user.answer("Are You Sure You Are The Only User?", "Yes");
    user.answer("Last Chance!", "Yes");
    // Two yeses only open the window. Work would start with Proceed, so Cancel must leave the
    // files, the open tables and the run as they were.
    ASSERT_EQ(user.window_name(), "v_ndex");
    user.click("Cancel");

    EXPECT_FALSE(user.has_ended());
    EXPECT_TRUE(user.app().tables.is_open());
    EXPECT_TRUE(stored_tables() == before);
    user.go_to_client(id);
}

TEST_F(Maintenance, NothingThatEndsTheRunStartsInEditMode) {
    Driver user(office);
    // Set directly, without a real edit, because the flag alone has to make both screens refuse.
    user.app().state.edit_mode = true;
    for (const auto screen : {v_ndex, v_expert}) {
        user.open(screen);
        user.answer("Please complete your edits");
    }
}

TEST_F(Maintenance, DamagedAndMissingIndexesAreRebuiltFromOutside) {
    // Two kinds of loss: an index file that is there but unreadable, and one that is gone. The
    // rebuild works on the database with no user logged in, and the login at the end shows that
    // the program accepts the result.
    write_file(office.folder.filePath("auto.cdx"), "rubbish");
    remove_file(office.folder.filePath("notes.cdx"));
    EXPECT_THAT(rebuild_all_indexes(office.database), IsEmpty());
    expect_sound_tables();
    EXPECT_FALSE(Driver(office).has_ended());
}

TEST_F(Maintenance, AWrongAccessCodeClosesTheTableTool) {
    Driver user(office);
    user.open(v_expert);
    EXPECT_FALSE(user.enabled("Zap and Append"));
    // Pressed with nothing entered as the password.
    user.click("Done");
    user.answer("INVALID PASSWORD... PROCESS ABORTED!");
    EXPECT_FALSE(user.ui().in_modal_window());
}

TEST_F(Maintenance, ATableThatASecondUserHoldsIsNamedAndTheRunGoesOn) {
    // Optional, so that the second user can leave in the middle of the test and free the table.
    std::optional<Driver> colleague(office);
    Driver user(office);
    open_table(user, "notes.dbf");
    user.answer("notes.dbf is in use by another user.\n\nNothing has been changed.");
    EXPECT_FALSE(user.has_ended());
    EXPECT_TRUE(user.app().tables.is_open());
    EXPECT_TRUE(office.rows(usesys::table).front()[usesys::is_online]);

    colleague.reset();
    // The list is still open after the refusal, so the same line can be tried again without a new
    // password.
    user.double_click_line("notes.dbf");
    user.double_click_line("notedate");
    user.answer("Permanent Changes", "No");
    user.click("Close");
    // The run ends on Close even though permanent changes were declined.
    user.answer("The Program Will Now Shut Down!");
    EXPECT_TRUE(user.has_ended());
}

TEST_F(Maintenance, AStructureChangeKeepsRowsMemosAndTags) {
    // The line break is in an unusual order on purpose: the memo must come back exactly as stored,
    // not tidied to another form.
    office.add_row({{comments::client_id, id}, {comments::comments, "one\n\rtwo"}});
    const std::size_t rows = office.rows(comments::table).size();
    Driver user(office);
    open_table(user, "comments.dbf");
    user.double_click_line("client_id");
    user.answer("Permanent Changes", "Yes");
    // One field is swapped for another in the same change. Since `misc` would lose its contents,
    // the tool asks before it goes on.
    user.click_line("misc");
    user.click("Delete");
    user.click("Insert");
    user.enter("Name", "Rating");
    user.pick("Type", "Numeric");
    user.enter("Width", "3");
    user.click("OK");
    user.answer("MISC is removed", "Yes");
    user.click_line(id);
    user.enter("rating", "7");
    user.click("Close");
    user.answer("The Program Will Now Shut Down!");

    EXPECT_TRUE(user.has_ended());
    EXPECT_EQ(office.rows(comments::table).size(), rows);
    EXPECT_EQ(office.stored(id, comments::comments), "one\n\rtwo");
    // The schema does not know the new field, so it is described here by table, name and width.
    EXPECT_EQ(office.stored(id, Number{comments::table, "rating", 3}), 7);
    // The table is rewritten with other fields, so its tags are counted against the schema to show
    // that none was dropped.
    EXPECT_EQ(office.database.open(comments::table).tags().size(),
              schema::table(comments::table).tags.size());
    expect_sound_tables();
}

TEST_F(Maintenance, TheBrowseWindowHidesPasswordsButResetsThem) {
    // A second user with a plain password, so that the window is tried with a row other than that
    // of the user who is logged in.
    office.add_row({{usesys::usersname, "Old/Hand"}, {usesys::enter_prog, "OPEN"}});
    {
        // The inner block ends this user's run before the new password is tried by another login.
        Driver user(office);
        open_table(user, "usesys.dbf");
        user.answer("Permanent Changes", "No");
        EXPECT_FALSE(user.sees("argon"));
        user.click_line("Old/Hand");
        EXPECT_FALSE(user.sees("OPEN"));
        user.enter("enter_prog", "anew");
        user.click("Close");
        user.answer("Shut Down!");
    }
    // Reading the field yields only a mask, so the change is proved by logging in. The password
    // was typed as `anew` and is given as `ANEW`, so case must not matter.
    EXPECT_EQ(office.rows(usesys::table).back()[usesys::enter_prog], "****");
    EXPECT_FALSE(Driver(office, {.user = "Old/Hand", .password = "ANEW"}).has_ended());
}

TEST_F(Maintenance, ThePreCheckReadsBothFoldersAndTheRunGoesOn) {
    const QDir other = office.make_folder();
    // The copy has its name in capitals, so pairing the two folders' files must not depend on
    // case.
    copy_file(office.folder.filePath("auto.dbf"), other.filePath("AUTO.DBF"));
    write_file(other.filePath("pass.dbf"), "rubbish");
    Driver user(office);
    user.open(v_zap_append);
    user.click("Select");
    user.pick_path(office.folder.filePath("auto.dbf"));
    user.type("Table 2 Data Structure", other.filePath("pass.dbf"));
    user.click("Zap & Append Now");
    user.answer("Necessary Pause...");
    user.answer("Table 2 Data Structure File can not be Read");

    user.type("Table 2 Data Structure", other.filePath("AUTO.DBF"));
    user.click("Zap & Append Now");
    QStringList said;
    // The number of messages is not fixed here: each is noted and dismissed until none is left,
    // and then the notes are searched.
    while (!user.message().isEmpty()) {
        said << user.message();
        user.click("OK");
    }
    EXPECT_EQ(said.count("Ready to go ..."), 1);
    EXPECT_EQ(user.text("# 1").count(" Read as valid."), 10);
    // This file was not the one chosen in the second try, so its mention shows that the whole
    // folder is read.
    EXPECT_TRUE(user.sees(other.filePath("pass.dbf") + " can not be Read as a valid Table file"));
    user.click("Exit");
    user.go_to_client(id);
}

TEST(StructureCompare, ByPositionAndByName) {
    // `user1` is the beginning of `user10`, and the two must still count as different. The `fee`
    // fields differ only in their decimals, 2 against 4. The third name has 11 characters, over
    // the length that brings a warning, and no partner in the second list.
    const FieldSpecs first{
        {"user1", FieldType::text, 5}, {"fee", FieldType::number, 9, 2}, {"elevenchars", FieldType::date, 8}};
    const FieldSpecs second{{"user10", FieldType::text, 5}, {"fee", FieldType::number, 9, 4}};

    const auto by_position = compare_structures(first, second, CompareBy::position);
    EXPECT_THAT(by_position[0].lines,
                ElementsAre("         1 USER1 <> to USER10        <---- error", "         2 FEE == to FEE",
                            "         3 ELEVENCHARS <> to         <---- error"));
    // Only `fee` differs here: the first pair agrees in type and width, although the names do not
    // match.
    EXPECT_EQ(by_position[1].count, 1);
    EXPECT_EQ(by_position[2].lines[2], "         3 ELEVENCHARS Length >= 10  --> 11    <---- warning");

    const auto by_name = compare_structures(first, second, CompareBy::name);
    // By name, both `user1` and `elevenchars` are without a partner, which makes two.
    EXPECT_EQ(by_name[0].count, 2);
    EXPECT_EQ(by_name[1].lines[1], "         2 FEE  <---ERROR Field decimals not equal");
}

TEST_F(Maintenance, UpdateIdsLinksOnlyWhatHasNoKey) {
    // It carries Brook's case number but Ann Adams's key. A row that has a key must keep it,
    // whatever its case number says.
    office.add_row({{defends::client_id, id}, {defends::casenum, "07-0001"}, {defends::driver, "Stays"}});
    office.add_row(
        {{auto_::clilname, "Brook"}, {auto_::casenum, "07-0001"}, {auto_::accdate, QDate(2007, 1, 2)}});
    // Repeats the key of Ann Adams. The earlier row must keep it and this one must receive a new
    // one.
    office.add_row({{auto_::client_id, id}, {auto_::clilname, "Twin"}});
    office.add_row({{defends::casenum, "07-0001"}, {defends::driver, "Stray"}});
    office.add_row({{defends::casenum, "07-0001"}, {defends::insco, "Detached"}});
    office.add_row({{comments::clilname, "BROOK"}, {comments::comments, "first"}});
    office.add_row({{comments::clilname, "Brook"}, {comments::comments, "second"}});
    // This task can be linked only through its combined key, made of the client's name and the
    // accident date, 2 January 2007 as `20070102`.
    office.add_row({{notes::cal_combo, from_code_page(name_key("Brook", "", "")) + "20070102"}});

    Driver user(office, {.run = "update_ids"});
    user.answer("Press Any Key To Continue");
    user.answer("Process completed");

    const auto clients = office.rows(auto_::table);
    const QString brook = clients[2][auto_::client_id];
    EXPECT_EQ(clients[1][auto_::client_id], id);
    // A set drops duplicates, so a size of 4 proves that the three keys differ from each other and
    // that none is empty.
    EXPECT_EQ(QSet<QString>({id, brook, clients[3][auto_::client_id], ""}).size(), 4);
    EXPECT_EQ(office.stored(id, defends::driver), "Stays");
    EXPECT_EQ(office.stored(brook, defends::driver), "Stray");
    // Two defendants and two comments would fit Brook, but one row in each table is linked. The
    // check on the driver above shows that the first defendant got the key.
    for (const std::string_view table : {defends::table, comments::table, notes::table})
        EXPECT_EQ(office.rows(table, brook).size(), 1U) << table;
}

TEST_F(Maintenance, AFailedProgramCopyIsReported) {
    Driver user(office, {.run = "copy_ksw_exe2_runtime_location"});
    user.answer("kestrowe.exe");

    write_file(user.workstation.filePath("new"), "program");
    // Written while the same run goes on, so the copy succeeds only if the settings are read again
    // when it is made.
    write_file(user.workstation.filePath("workstation.ini"),
               ("program_file=" + user.workstation.filePath("new") +
                "\nhosted_program_file=" + user.workstation.filePath("copy"))
                   .toUtf8());
    user.open(copy_ksw_exe2_runtime_location);
    EXPECT_EQ(read_file(user.workstation.filePath("copy")), "program");
}

} // namespace
} // namespace ksw
