// Add New Client, Save and Cancel, as one user meets them.
#include "data/file_names.h"
#include "data/reindex.h"
#include "data/schema/comments.h"
#include "data/schema/defends.h"
#include "data/tort_days.h"
#include "mainscreen/main_road.h"
#include "platform/tables/maintenance.h"
#include "shell/edit_mode.h"
#include "support/driver/watched_files.h"

namespace ksw::testing {
namespace {

using Saving = MainRoad;

// Drives the main screen's Save, Cancel and archiving through a Driver, then compares what the
// screen shows, read through user, with what the tables hold, read through office. Tests that pick
// no client work on Adams, where the program starts. A change opens edit mode; Save works out the
// statute from the accident date, stores the client and adds dated tasks, and Cancel drops the
// changes. Questions and messages must be answered in the order in which they come up. Archiving
// extends this with a settled client whose rows move to the archive tables.
TEST_F(Saving, ANewClientIsStoredWithItsStatuteAndTasks) {
    Driver user(office);
    const QString id = add_client(user, "Carter");
    EXPECT_EQ(user.text(auto_::casenum), "10-0003");
    EXPECT_FALSE(user.tab_enabled("PI CASES"));
    EXPECT_FALSE(user.enabled("Next Client"));
    // Until Save, the new client has a key and a number on screen but no row in the table.
    EXPECT_THAT(office.rows(auto_::table, id), IsEmpty());

    user.click("Save");
    user.answer("Is this new client a passenger in this case?", "No");
    EXPECT_FALSE(editing(user));
    EXPECT_TRUE(user.tab_enabled("PI CASES"));
    EXPECT_EQ(user.text("Text1"), "Carter,      * 10-0003   *    03/05/2010");
    // The accident date is 03/05/2010, and 700 days later is Friday 02/03/2012.
    EXPECT_EQ(office.stored(id, auto_::statute), QDate(2012, 2, 3));
    EXPECT_EQ(office.stored(id, auto2::handledby), "OM");
    EXPECT_EQ(office.rows(auto2::table, id).size(), 1U);
    // Three of the six tasks come from the statute. Ninety days before 02/03/2012 is 11/05/2011, a
    // Saturday, so that task lands on Monday 11/07. Thirty days before is Wednesday 01/04/2012,
    // which stays as it is.
    EXPECT_THAT(tasks(id), UnorderedElementsAre(
                               "02/03/2012 Statute Of Limitation", "03/12/2010 Send representation letters",
                               "03/17/2010 Order the police report", "04/09/2010 Call client about treatment",
                               "11/07/2011 Statute runs in 90 days", "01/04/2012 Statute runs in 30 days"));
    EXPECT_TRUE(is_free(id));

    // A second save with the same dates must add no task again, so the count stays at six.
    change(user, auto_::cliadd, "1 Elm St");
    user.click("Save");
    EXPECT_EQ(tasks(id).size(), 6);
}

// A new row written at the place that the header's count gives would overwrite the hidden client.
// Save has to refuse, name the table and the repair command, and leave the file as it was, byte
// for byte.
TEST_F(Saving, ATableWithAClientPastItsCountTakesNoNewClientOverIt) {
    // The header counts one row fewer than the table holds, as a torn copy or another program can leave it.
    QFile table(office.folder.filePath("auto.dbf"));
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    // A dbf header holds its row count as a 32-bit number at offset 4, lowest byte first. Lowering
    // that one byte is enough while it is not zero, as in a table of a few rows; from zero it
    // would need a borrow.
    table.seek(4);
    QByteArray count = table.read(4);
    count[0] = static_cast<char>(count[0] - 1);
    // Reading moved the position on to 8, so it has to go back before the write.
    table.seek(4);
    table.write(count);
    table.close();
    // Its tags would name the hidden client first; rebuilt, they leave the rows to name.
    EXPECT_THAT(rebuild_all_indexes(office.database), IsEmpty());
    // Taken after the rebuild, so that the comparison at the end covers the Save alone.
    const QByteArray before = read_file(table.fileName());

    Driver user(office);
    add_client(user, "Carter");
    user.click("Save");
    const QString message = user.message();
    EXPECT_THAT(message.toStdString(), ::testing::HasSubstr("auto.dbf"));
    EXPECT_THAT(message.toStdString(), ::testing::HasSubstr("kestrowe-setup repair"));
    user.answer("kestrowe-setup repair");
    EXPECT_TRUE(editing(user));
    EXPECT_EQ(user.text(auto_::clilname), "Carter");
    EXPECT_EQ(read_file(table.fileName()), before);
}

// 700 days after 06/02/2009 is Tuesday 05/03/2011. For 06/06/2009 it is Saturday 05/07/2011, which
// moves to Monday 05/09. The second save adds its task beside that of the first date and does not
// replace it.
TEST_F(Saving, ANewAccidentDateAddsAStatuteTaskAndKeepsTheOldOne) {
    Driver user(office);
    for (const char* date : {"06/02/2009", "06/06/2009"}) {
        change(user, auto_::accdate, date);
        user.click("Save");
    }
    EXPECT_THAT(tasks(adams).filter("Limitation"),
                ElementsAre("05/03/2011 Statute Of Limitation", "05/09/2011 Statute Of Limitation"));
    // Two warnings, at 90 and at 30 days, for each of the two dates.
    EXPECT_EQ(tasks(adams).filter("runs in").size(), 4);
}

// Entering the date box and leaving it with Tab is not a change of the date. The address is
// changed as well, so that Save has something to store and really runs.
TEST_F(Saving, PassingThroughADateBoxChangesNoStatuteAndMakesNoTask) {
    Driver user(office);
    change(user, auto_::cliadd, "1 Elm St");
    user.click(auto_::accdate);
    user.press(Qt::Key_Tab);
    user.click("Save");
    EXPECT_EQ(office.stored(adams, auto_::statute), QDate(2011, 5, 2));
    EXPECT_THAT(tasks(adams), IsEmpty());
}

// Save stops at the first field that is missing and asks for the next one at the next click. The
// list of steps is therefore also the order in which Save checks.
TEST_F(Saving, EachMandatoryFieldIsAskedForInTurn) {
    Driver user(office);
    user.click("Add New Client");
    user.answer("ADD A New Client", "Yes");
    // A new client comes with its number filled in. Number and interview date are emptied here, so
    // that Save has to ask for them too.
    user.act([&] {
        user.app().tables.auto_.clear(auto_::casenum);
        user.app().tables.auto_.clear(auto_::dateofinte);
    });
    // The accident date stands here twice. With 11/10/2000 Save asks for it again, as if the box
    // were empty; with 11/11/2000 it moves on, which pins the limit between these two days.
    const std::vector<std::tuple<QString, Field, QString>> steps{
        {"Case Number", auto_::casenum, "10-0100"},      {"Accident Date", auto_::accdate, "11/10/2000"},
        {"Accident Date", auto_::accdate, "11/11/2000"}, {"Gov't Claim", auto2::govt, "N"},
        {"English ?", auto2::english_sp, "N"},           {"Interview Date", auto_::dateofinte, "03/09/2010"},
        {"Interviewed By", auto2::handledby, "OM"}};
    for (const auto& [name, field, value] : steps) {
        user.click("Save");
        user.answer(name + " Field Is Mandatory (See Tab 2)");
        user.enter(field, value);
    }
    user.click("Save");
    user.answer("a passenger", "No");
}

// Next Client comes first, so that the add starts away from Adams. Cancel leads to Adams all the
// same.
TEST_F(Saving, CancelAbandonsANewClientWithItsNumberAndItsMandatoryFields) {
    Driver user(office);
    user.click("Next Client");
    user.click("Add New Client");
    user.answer("ADD A New Client", "Yes");
    const QString id = current(user);
    user.click("Cancel");
    EXPECT_EQ(current(user), adams);
    EXPECT_TRUE(user.text("Text1").startsWith("Adams, Ann"));

    // If anything of the abandoned client were left behind, this save of Adams would stop at a
    // mandatory field or store a row under the abandoned key.
    change(user, auto_::cliadd, "1 Elm St");
    user.click("Save");
    EXPECT_FALSE(editing(user));
    EXPECT_THAT(tasks(adams), IsEmpty());
    EXPECT_THAT(office.rows(auto2::table, id), IsEmpty());
    add_client(user, "Carter");
    // No stored client took the number, so the next one gets it.
    EXPECT_EQ(user.text(auto_::casenum), "10-0003");
}

// Two defends rows are changed one after the other, so the changes of the first must outlast the
// move to the second. Save and Cancel then have to reach both of them and the comments row.
TEST_F(Saving, SaveAndCancelCoverEveryRowThatWasTouched) {
    for (const char* name : {"One", "Two"})
        office.add_row({{defends::client_id, adams}, {defends::driver, name}});
    office.add_row({{comments::client_id, adams}, {comments::comments, "Old"}});
    Driver user(office);
    const auto touch = [](App& app) {
        ASSERT_TRUE(turn_off_controls_mainscr(app));
        // Brings the child tables to the rows of the current client, which the calls below write
        // to.
        app.tables.auto_.sync_children();
        app.tables.set(defends::drcity, "Akron");
        app.tables.defends.next();
        app.tables.set(defends::drcity, "Akron");
        app.tables.set(comments::comments, "New");
    };
    // Reads the office's tables and not the values pending in the program. The three texts are
    // joined, so a bare "Old" also says that both cities are empty.
    const auto stored = [this] {
        const auto rows = office.rows(defends::table, adams);
        return rows[0][defends::drcity] + rows[1][defends::drcity] + office.stored(adams, comments::comments);
    };
    user.open(touch);
    user.click("Cancel");
    // This save shows whether Cancel dropped the values. Had they merely stayed pending, they
    // would be stored here.
    change(user, auto_::cliadd, "1 Elm St");
    user.click("Save");
    EXPECT_EQ(stored(), "Old");
    user.open(touch);
    user.click("Save");
    EXPECT_EQ(stored(), "AkronAkronNew");
}

// The edit belongs to Adams, while next() leaves the client table on another row. Save must store
// and make tasks for the client that was edited, not for the row on which the table happens to
// stand.
TEST_F(Saving, AScreenThatMovesTheClientTableCannotTurnSaveToAnotherClient) {
    Driver user(office);
    change(user, auto_::accdate, "06/02/2009");
    user.open([](App& app) { app.tables.auto_.next(); });
    user.click("Save");
    EXPECT_EQ(office.stored(adams, auto_::statute), QDate(2011, 5, 3));
    EXPECT_THAT(tasks(baker), IsEmpty());
}

TEST_F(Saving, AFailedWriteKeepsTheTypingAndTheNextSaveLosesNoTask) {
    // Declared before the Driver that gets its address, so that it is destroyed after it.
    WatchedFiles files;
    Driver user(office, {.files = &files});
    change(user, auto_::accdate, "06/02/2009");
    files.disk_is_full = true;
    user.click("Save");
    user.answer("the disk is full");
    EXPECT_TRUE(editing(user));
    EXPECT_EQ(user.text(auto_::accdate), "06/02/2009");

    files.disk_is_full = false;
    // The failed save left neither half behind: the table has the former date, and no task was
    // made for the new one.
    EXPECT_EQ(office.stored(adams, auto_::accdate), QDate(2009, 6, 1));
    EXPECT_THAT(tasks(adams), IsEmpty());
    user.click("Save");
    // The statute and its two warnings. Had the failed save marked the new date as dealt with,
    // this one would make no tasks.
    EXPECT_EQ(tasks(adams).size(), 3);
}

// The file goes missing after the client was typed in, so Save itself has to notice. Falling back
// on the 700 days of the other tests would store a statute that is not this office's.
TEST_F(Saving, LostDayCountsOfTheOfficeRefuseTheSaveAndKeepTheTyping) {
    write_tort_days(office.folder, {365, 180, 150});
    Driver user(office);
    const QString id = add_client(user, "Carter");
    remove_file(office.folder.filePath("tort.mem"));
    user.click("Save");
    user.answer("tort.mem is missing, and with it the office's own statute day counts. No statute is worked "
                "out with other counts. Restore tort.mem from the backup, or enter the counts again in "
                "Utilities > Ticklers Setup.");
    EXPECT_TRUE(editing(user));
    EXPECT_EQ(user.text(auto_::clilname), "Carter");
    EXPECT_EQ(user.text(auto_::accdate), "03/05/2010");
    EXPECT_THAT(office.rows(auto_::table, id), IsEmpty());

    // With the counts back, the same typing can be saved. 365 days after 03/05/2010 is 03/05/2011,
    // a Saturday, so the statute becomes Monday 03/07/2011.
    write_tort_days(office.folder, {365, 180, 150});
    user.click("Save");
    user.answer("Is this new client a passenger in this case?", "No");
    EXPECT_EQ(office.stored(id, auto_::statute), QDate(2011, 3, 7));
    EXPECT_THAT(tasks(id), ::testing::Contains("03/07/2011 Statute Of Limitation"));
}

// The check cannot go by the name in the box, which reads "Simple" by then. This refusal ends edit
// mode and puts the stored name back, unlike a full disk, after which the typing stays.
TEST_F(Saving, TheSampleCannotBeChangedEvenByRenamingIt) {
    Driver user(office);
    const QString sample = office.sample_client_id();
    user.go_to_client(sample);
    change(user, auto_::clilname, "Simple");
    user.click("Save");
    user.answer("you may not make changes to our Sample Record.");
    EXPECT_FALSE(editing(user));
    EXPECT_EQ(user.text(auto_::clilname), "Sample");
    EXPECT_EQ(office.stored(sample, auto_::clilname), "Sample");
}

// Amy already has letter A of case 10-0001, so the next passenger gets B.
TEST_F(Saving, APassengerTakesTheDriversNumberAndTheStatuteOfTheDriversAccident) {
    office.add_client("Adams", "Amy", {{auto_::casenum, "10-0001A"}});
    Driver user(office);
    const QString id = add_client(user, "Carter");
    user.click("Save");
    // Save stores the client and its tasks before it asks anything, so a question left open costs
    // no data. The client stays held until the answers are in.
    EXPECT_EQ(tasks(id).size(), 6) << "nothing may wait for the answers";
    EXPECT_FALSE(is_free(id));
    user.answer("a passenger", "Yes");
    user.answer("Has the driver of this case already been entered", "Yes");
    user.click_line("Ann");
    user.click("Accept");
    user.answer("Import Data From Selected Client", "Yes");
    user.answer("auto-generate a new", "Yes");

    EXPECT_EQ(user.text("Text1"), "Carter,      * 10-0001B  *    06/01/2009");
    EXPECT_EQ(office.stored(id, auto_::posincar), "Passenger");
    EXPECT_EQ(office.stored(id, auto_::spec_purp2), "   * 10-0001 *");
    // The import replaces the accident date 03/05/2010 with the driver's 06/01/2009, and the
    // statute follows: 700 days later is 05/02/2011.
    EXPECT_EQ(office.stored(id, auto_::statute), QDate(2011, 5, 2));
    // Thirty days before 05/02/2011 is Saturday 04/02, hence Monday 04/04. The three tasks of the
    // former statute are replaced here, so the total stays at six; a new date typed by the user
    // keeps the old ones.
    EXPECT_THAT(tasks(id).filter("Statute"),
                UnorderedElementsAre("05/02/2011 Statute Of Limitation", "02/01/2011 Statute runs in 90 days",
                                     "04/04/2011 Statute runs in 30 days"));
    EXPECT_EQ(tasks(id).size(), 6);
}

// Gives Adams rows in several tables, and Baker one defends row that has to stay out of the
// archive.
struct Archiving : MainRoad {
    Archiving() {
        office.change(adams, {{auto_::casenum, "10W0001"}, {auto2::dateofrej, QDate(2010, 1, 4)}});
        office.add_row({{comments::client_id, adams}, {comments::comments, "A long story"}});
        for (const QString& client : {adams, adams, baker})
            office.add_row({{defends::client_id, client}});
    }

    // The flag makes Save go on to the archive questions. The client is stored before the password
    // is asked for, so "Settled" stays even if the archiving is refused.
    static void settle_and_save(Driver& user) {
        user.open([](App& app) {
            ASSERT_TRUE(turn_off_controls_mainscr(app));
            app.tables.set(auto_::status, "Settled");
            app.state.shall_i_archive = true;
        });
        user.click("Save");
    }

    static void archive(Driver& user) {
        settle_and_save(user);
        user.give_password(Office::password);
        user.answer("Archive Displayed Client", "Yes");
        user.answer("LAST CHANCE", "Yes");
        user.answer("Client Has Been Deleted From Records!");
    }
};

// Breaks off at three points: a wrong password, a No at the last question, and a row that another
// user holds.
TEST_F(Archiving, ARefusalAtAnyStepLeavesTheSavedClientInPlace) {
    Driver user(office);
    settle_and_save(user);
    user.give_password("NOPE");
    // Closes whatever comes before the final message, so the test does not fix how many tries the
    // password gets.
    while (!user.message().contains("Archive Process Aborted"))
        user.answer("");
    user.answer("Invalid Password... Archive Process Aborted");
    settle_and_save(user);
    user.give_password(Office::password);
    user.answer("Archive Displayed Client", "Yes");
    user.answer("LAST CHANCE", "No");

    settle_and_save(user);
    user.give_password(Office::password);
    user.answer("Archive Displayed Client", "Yes");
    // The lock is taken between the two questions, and on a defends row rather than on the client.
    // The archiving must run into it without having moved a single client row.
    tables::Cursor other = office.database.open(defends::table, "client_id");
    ASSERT_TRUE(other.seek(adams.toStdString()) && other.lock_row());
    user.answer("LAST CHANCE", "Yes");
    user.answer("nother user");
    EXPECT_EQ(office.stored(adams, auto_::status), "Settled");
    EXPECT_EQ(office.stored(adams, auto2::dateofrej), QDate(2010, 1, 4));
    EXPECT_THAT(office.rows(archived(auto_::table)), IsEmpty());
}

TEST_F(Archiving, TheRowsMoveAndFindsLargeButtonLeadsToThem) {
    // The test makes the folder but puts no tables in it; archiving has to work from there.
    office.folder.mkdir("ksw_closed_files");
    Driver user(office);
    archive(user);
    EXPECT_EQ(current(user), baker);
    for (const std::string_view table : archived_tables)
        EXPECT_THAT(office.rows(table, adams), IsEmpty()) << table;
    // Both rows of Adams and not Baker's.
    EXPECT_EQ(office.rows(archived(defends::table)).size(), 2U);
    EXPECT_EQ(office.rows(archived(comments::table)).at(0)[comments::comments], "A long story");

    user.click("Find");
    user.click("Switch To ARCHIVE DATA FILES");
    EXPECT_EQ(user.lines().size(), 1);
    user.close_window();
    EXPECT_EQ(current(user), adams);
    EXPECT_FALSE(user.enabled("Add New Client"));
    EXPECT_TRUE(user.text("Text5").contains("ksw_closed_files"));
    user.wait(1s);
    EXPECT_FALSE(user.has("Text5"));
    // In the archive the same steps lead to no password window: a client there is not archived a
    // second time.
    settle_and_save(user);
    EXPECT_EQ(user.window_name(), "main_window");
    user.open([](App& app) { ASSERT_TRUE(turn_off_controls_mainscr(app)); });
    user.click("Cancel");
    // The button takes a click after the Cancel, so the command itself has to refuse as well.
    user.click("Add New Client");
    user.answer("You Can Not ADD New Clients Into ARCHIVE DATA FILES.");
    user.answer("To Switch Back To ACTIVE DATA");

    user.click("Find");
    user.click("Switch Back To ACTIVE DATA");
    user.close_window();
    EXPECT_EQ(current(user), baker);
    EXPECT_TRUE(user.enabled("Add New Client"));
}

// Copying into a narrower table would cut the text, and a field that it lacks would be lost. The
// archive table therefore has to gain the live structure before the row moves.
TEST_F(Archiving, AnArchiveMadeBeforeTheTablesGrewTakesEveryFieldWhole) {
    complete_archive_folder(office.database);
    const tables::Structure live = office.database.open(auto_::table).structure();
    std::vector<tables::FieldSpec> older;
    for (tables::FieldSpec field : live.fields()) {
        if (field.name == auto_::cliclaimno.stored_name())
            continue;
        // Ten times narrower than the 200 characters stored below, so a cut would show.
        if (field.name == auto_::accdetail1.stored_name())
            field.width = 20;
        older.push_back(field);
    }
    tables::change_structure(office.database, archived(auto_::table), tables::Structure(older));
    const QString detail(200, u'x');
    office.change(adams, {{auto_::cliclaimno, "WCAB 1234"}, {auto_::accdetail1, detail}});

    Driver user(office);
    archive(user);
    const std::vector<Record> archived_clients = office.rows(archived(auto_::table));
    ASSERT_EQ(archived_clients.size(), 1U);
    EXPECT_EQ(archived_clients.at(0)[auto_::cliclaimno], "WCAB 1234");
    EXPECT_EQ(archived_clients.at(0)[auto_::accdetail1], detail);
}

} // namespace
} // namespace ksw::testing
