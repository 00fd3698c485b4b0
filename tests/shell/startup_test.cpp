// From the launch to the main window, and every way in which the run ends before that.
#include "data/file_names.h"
#include "data/office_settings.h"
#include "data/schema/auto.h"
#include "data/schema/notes.h"
#include "data/schema/settings.h"
#include "data/schema/usesys.h"
#include "platform/forms/messages.h"
#include "platform/tables/maintenance.h"
#include "shell/screens.h"
#include "support/disk/mounted_files.h"
#include "support/disk/test_share.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Launches the program through a Driver, stops at the stage given by until, and answers each
// window and message from there to the main window or the end of the run. Building the Driver
// already runs the launch to that stage, so files, users and deliveries have to be put in place
// beforehand. Outcomes are read from the window name, from has_ended and from the office's tables
// on disk. A delivery is a table file ending in .new, which the launch tries to apply before the
// login.
class Startup : public ::testing::Test {
protected:
    /// Puts `<table>.new` into the data folder: the table's fields, less any hash, and one more.
    void deliver(const std::string& table,
                 const std::function<void(std::vector<tables::FieldSpec>&)>& change = {}) {
        auto fields = office.database.open(table).structure().fields();
        // Does nothing for a table without this field. For settings it yields a delivery that
        // lacks the hash, which MigrationKeepsTheMasterPassword relies on.
        std::erase(fields, settings::sec_hash.spec());
        fields.push_back({"delivered", FieldType::text, 5});
        if (change)
            change(fields);
        // The table is built in a folder of its own and only its dbf file is copied, so the data
        // folder receives nothing but the .new file.
        const QDir scratch = office.make_folder();
        tables::Database database(to_path(scratch.path()));
        tables::create_table(database, "new", tables::Structure(fields));
        copy_file(scratch.filePath("new.dbf"),
                  office.folder.filePath(QString::fromStdString(table + ".new")));
    }
    bool was_migrated(const char* table) {
        // The extra field comes only from deliver, so finding it proves that the delivered
        // structure was applied.
        return office.database.open(table).structure().find("delivered").has_value();
    }
    bool is_online() { return office.rows(usesys::table).at(0)[usesys::is_online]; }

    Office office;
};

TEST_F(Startup, LoginOpensTheTablesAndExitClearsTheOnLineFlag) {
    // Both names must go at the login, whatever their letter case, while the text file with the
    // same beginning stays.
    const QStringList previews{"temp_tickler1.pdf", "TEMP_FORMLETTER_1.doc"};
    for (const QString& name : previews + QStringList{"temp_tickler1.txt"})
        write_file(office.folder.filePath(name), "x");
    int reminders = 0;
    // The reminder screen is replaced by a counter, so answering Yes shows that it was called
    // without opening it. The counter is declared first because the driver keeps a reference to
    // it.
    Driver user(office,
                {.password = "pass", .until = Until::reminder_question, .rewire = [&](Screens& screens) {
                     screens.v_chk_notes = [&](App&) { ++reminders; };
                 }});
    user.answer("Do You Want To Review Your 'Things To Do'?", "Yes");

    EXPECT_EQ(reminders, 1);
    EXPECT_EQ(user.window()->size(), QSize(875, 505));
    EXPECT_EQ(user.app().state.qm_filename, "OFFICE_MANAGER_SUPERVISOR.msg");
    EXPECT_EQ(office.folder.entryList({"temp_*"}), QStringList{"temp_tickler1.txt"});
    user.close_window();
    user.menu({"File", "Exit"});
    // Declining must leave the user marked as on line; only the confirmed exit below clears the
    // flag.
    user.answer("Do You Really Want To Exit Program ?", "No");
    EXPECT_TRUE(is_online());

    user.menu({"File", "Exit"});
    user.answer("Do You Really Want To Exit Program ?", "Yes");
    EXPECT_TRUE(user.has_ended());
    EXPECT_FALSE(is_online());
}

TEST_F(Startup, OnlyTheUsersOwnPasswordOrTheOverrideLogsIn) {
    office.add_user("Short/Clerk", "SC", {.enter_prog = "AB"});
    // An empty stored password bars the user altogether: neither an empty entry nor the override
    // gets in.
    office.add_user("Barred/Clerk", "BC", {.enter_prog = ""});
    OfficeSettings(office.folder).set(OfficeSetting::override_password, "OVER");
    // Letter case does not count, so ab matches AB, but ABC must not pass for merely beginning
    // with it.
    const struct {
        const char *user, *typed;
        bool admitted;
    } cases[] = {{"Short", "ab", true},    {"Short", "OVER", true}, {"Short", "ABC", false},
                 {"Short", "PASS", false}, {"Short", "", false},    {"Barred", "", false},
                 {"Barred", "OVER", false}};
    for (const auto& login : cases) {
        SCOPED_TRACE(std::string(login.user) + ' ' + login.typed);
        // A refusal ends the run, so each case needs a launch of its own.
        Driver user(office, {.user = login.user, .password = login.typed, .until = Until::reminder_question});
        if (login.admitted)
            user.answer("Things To Do", "No");
        else
            user.answer("Invalid Password!  System Aborted");
        EXPECT_EQ(user.has_ended(), !login.admitted);
        EXPECT_EQ(user.app().tables.is_open(), login.admitted);
    }
}

TEST_F(Startup, TheSplashWaitsForTheCompareToolAndThenClosesByItself) {
    const auto rewire = [](Screens& screens) {
        screens.dbf_compare_form1 = [](Desk& desk) { forms::tell(desk.ui, "Comparing"); };
    };
    Driver user(office, {.until = Until::splash, .rewire = rewire});
    user.click("Click anywhere on image to proceed.");
    user.click("blank_mid_sized");
    // The splash does not time out while the tool's message is open, however long that takes. Its
    // 25 seconds count from the answer: after 24 it is still up, and one more brings the login.
    user.wait(60s);
    user.answer("Comparing");
    user.wait(24s);
    EXPECT_EQ(user.window_name(), "v_openscrn");
    user.wait(1s);
    EXPECT_EQ(user.window_name(), "v_getpass");
}

TEST_F(Startup, APickedFolderIsRememberedUntilTheUserDeclines) {
    const QDir launch = office.make_folder();
    const auto locate = [&](Driver& user, const char* as_default) {
        user.click("Locate Now");
        user.pick_path(office.folder.path());
        user.answer("Do you wish to make this folder your default", as_default);
        EXPECT_EQ(user.window_name(), "v_getpass");
    };
    Driver first(office, {.until = Until::login, .launch_folder = launch});
    locate(first, "Yes");
    // No question is answered here: the second launch has to find the folder from what the first
    // one stored in the launch folder.
    EXPECT_EQ(Driver(office, {.launch_folder = launch}).app().folder, office.folder);

    // The remembered folder would skip the question, so this run stops at the splash, where it can
    // be changed. Answering No then has to delete the stored default, not merely leave it alone.
    Driver choosing_again(office, {.until = Until::splash, .launch_folder = launch});
    choosing_again.click("Click here only to change <DIR>");
    locate(choosing_again, "No");
    EXPECT_FALSE(launch.exists("default_dir_file.mem"));
}

TEST_F(Startup, WithoutADataFolderTheRunEnds) {
    const QDir launch = office.make_folder();
    // Closing the window, leaving it for two minutes and cancelling the folder picker all have to
    // end the run.
    const std::function<void(Driver&)> ways[] = {
        [](Driver& user) { user.close_window(); }, [](Driver& user) { user.wait(120s); },
        [](Driver& user) {
            user.click("Locate Now");
            user.close_window();
            user.answer("Can not locate required files in selected location! Operation Aborted!");
        }};
    // A default that cannot be read counts as none, so the question must still appear.
    write_file(launch.filePath("default_dir_file.mem"), "damaged");
    for (const auto& give_up : ways) {
        Driver user(office, {.until = Until::login, .launch_folder = launch});
        ASSERT_EQ(user.window_title(), "Get Data Location");
        give_up(user);
        EXPECT_TRUE(user.has_ended());
    }
}

TEST_F(Startup, ATableThatCannotBeOpenedEndsTheRunInShortOrInFull) {
    // One missing table is enough to stop the launch, after the login has been accepted.
    remove_file(office.folder.filePath("notes.dbf"));
    Driver brief(office, {.until = Until::reminder_question});
    brief.answer("Fatal Error occured while trying to open data files.");
    EXPECT_TRUE(brief.has_ended());

    // The box for detailed errors is on the window that asks for the data folder, so this run
    // starts in an empty folder to get there. The message then has to name the table.
    Driver detailed(office, {.until = Until::login, .launch_folder = office.make_folder()});
    detailed.click("Show detail error message if error occurs.");
    detailed.click("Locate Now");
    detailed.pick_path(office.folder.path());
    detailed.answer("your default", "No");
    detailed.double_click_line(Office::user_name);
    detailed.give_password(Office::password);
    detailed.answer("notes");
    EXPECT_TRUE(detailed.has_ended());
}

TEST_F(Startup, ANewerProgramInTheDataFolderStartsTheUpdater) {
    const QDir workstation = office.make_folder();
    // Gives files a fixed date on which only the minute differs, so the comparison does not depend
    // on when the test runs.
    const auto put = [](const QString& path, int minute) {
        write_file(path, "x");
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::Append));
        // Set after the content is written, since writing would move the time again. The file has
        // to be open for this, and Append opens it without emptying it.
        file.setFileTime(QDateTime({2010, 1, 5}, {9, minute}), QFile::FileModificationTime);
    };
    put(WorkstationSettings(workstation.path()).install_folder().filePath("kestrowe.exe"), 30);
    put(office.folder.filePath("ksw_exe_updater.exe"), 0);
    // The local program is from minute 30. At 29 the user is told that the local one is later and
    // goes on to the login, at 30 nothing is said, and at 31 the updater starts and the run ends.
    for (const int minute : {29, 30, 31}) {
        put(office.folder.filePath("KESTROWE.EXE"), minute);
        Driver user(office, {.until = Until::login, .workstation = workstation});
        if (minute != 30)
            user.answer(minute < 30 ? "Local Exe appears to be a later version"
                                    : "A required Update will now");
        EXPECT_EQ(user.window_name(), minute > 30 ? "" : "v_getpass");
        EXPECT_EQ(user.desktop.started.size(), minute > 30 ? 1U : 0U);
    }
}

TEST_F(Startup, MigrationKeepsRowsMemosAndTagsAndEndsTheRunOnce) {
    const QString id = office.add_client("Adams", "Ann", {{auto_::kindofinju, "Whiplash"}});
    const std::size_t tasks = office.rows(notes::table).size();
    deliver("auto");
    deliver("notes");
    {
        Driver user(office, {.until = Until::login});
        user.answer("Needed Pause...");
        // The second pause is open at this point, so notes is already changed while auto still
        // waits: each table has a pause of its own, and the order is not the order of delivery.
        EXPECT_TRUE(was_migrated("notes"));
        user.answer("Needed Pause...");
        user.answer("A recent update of your data files has just taken place.");
        user.answer("You will be required to RE-START");
        EXPECT_TRUE(user.has_ended());
    }
    EXPECT_TRUE(was_migrated("auto"));
    EXPECT_EQ(office.stored(id, auto_::kindofinju), "Whiplash");
    EXPECT_EQ(office.rows(notes::table).size(), tasks);
    // Checks the rebuilt table as a whole, which reading back a single field would not do.
    EXPECT_THAT(tables::verify(office.database, "auto"), IsEmpty());
    // The next launch gets through to the client without any message, so the deliveries are not
    // applied twice.
    EXPECT_EQ(Driver(office).app().tables[auto_::client_id], id);
}

TEST_F(Startup, MigrationKeepsTheMasterPassword) {
    deliver("settings");
    {
        Driver user(office, {.until = Until::login});
        for (const char* message : {"Needed Pause...", "A recent update", "RE-START"})
            user.answer(message);
    }
    EXPECT_TRUE(was_migrated("settings"));
    // The screen named by run lies behind the master password, so reaching its question shows that
    // the hash outlived a delivery that had no field for it.
    Driver supervisor(office, {.run = "v_yes_no"});
    supervisor.answer("Are You Sure?", "NO");
}

TEST_F(Startup, ARejectedDeliveryIsReportedAndTheLoginGoesOn) {
    // This second row is what gets the delivery refused; without it the same delivery is applied
    // in the test above.
    office.add_row({{settings::reg_line1, "A second row"}});
    deliver("settings");
    write_file(office.folder.filePath("defends.new"), "not a table");
    Driver user(office, {.until = Until::login});
    for (const QString table : {"settings", "defends"}) {
        user.answer("Needed Pause...");
        user.answer(table + ".new could not be applied");
        // A refused file stays where it is, and the failure of one table does not keep the next
        // from being tried.
        EXPECT_TRUE(office.folder.exists(table + ".new"));
    }
    EXPECT_EQ(user.window_name(), "v_getpass");
    EXPECT_FALSE(was_migrated("settings"));
}

TEST_F(Startup, ADeliveryThatWouldCutTextIsRefusedAndTheNamesStayWhole) {
    const QString id = office.add_client("Whitfield", "Ann");
    deliver("auto", [](std::vector<tables::FieldSpec>& fields) {
        // Whitfield has nine letters and would become Whitf in a field of five, so the whole
        // delivery has to be refused.
        for (tables::FieldSpec& field : fields)
            if (field.name == auto_::clilname.stored_name())
                field.width = 5;
    });
    Driver user(office, {.until = Until::login});
    user.answer("Needed Pause...");
    user.answer("auto.new could not be applied");
    EXPECT_EQ(user.window_name(), "v_getpass");
    EXPECT_FALSE(was_migrated("auto"));
    EXPECT_EQ(office.stored(id, auto_::clilname), "Whitfield");
}

TEST_F(Startup, AFolderWithoutPasswordHashesGetsThemAndKeepsNoPasswordInTheClear) {
    // Takes every field ending in hash out of both tables, which leaves a folder that knows
    // passwords only as plain text.
    for (const std::string_view table : {settings::table, usesys::table}) {
        std::vector<tables::FieldSpec> fields;
        const tables::Structure structure = office.database.open(table).structure();
        std::copy_if(structure.fields().begin(), structure.fields().end(), std::back_inserter(fields),
                     [](const tables::FieldSpec& field) {
                         return !QString::fromStdString(field.name).endsWith("hash", Qt::CaseInsensitive);
                     });
        tables::change_structure(office.database, table, tables::Structure(fields));
    }
    // Stored in small letters and typed in capitals below, so the hash made from it has to ignore
    // letter case too.
    ASSERT_TRUE(office.database.open(usesys::table).write(usesys::enter_prog, QString("w0rd")));

    Driver user(office, {.password = "W0RD"});
    EXPECT_EQ(user.window_name(), "main_window");
    const tables::Cursor users = office.database.open(usesys::table);
    // The mask has one star for each character of the old password.
    EXPECT_EQ(users[usesys::enter_prog], "****");
    EXPECT_TRUE(users.structure().find(usesys::enter_hash.stored_name()));
    // Searches the raw bytes, because a cursor shows just the current value and not what an
    // earlier copy of the row may have left in the file.
    EXPECT_FALSE(read_file(office.folder.filePath("usesys.dbf")).contains("w0rd"));
}

TEST_F(Startup, MigrationLeavesATableThatIsInUse) {
    // Stays alive to the end of the test and so keeps the tables open while the second desk tries
    // to change one.
    const Driver working(office);
    deliver("auto2");
    Driver user(office, {.until = Until::login});
    user.answer("Needed Pause...");
    user.answer("Fatal Error occured");
    EXPECT_TRUE(user.has_ended());
    EXPECT_FALSE(was_migrated("auto2"));
    // The delivery is still there, so a later launch can apply it.
    EXPECT_TRUE(office.folder.exists("auto2.new"));
}

TEST_F(Startup, AScreenNamedOnTheCommandLineOpensBehindTheMasterPassword) {
    Driver supervisor(office, {.run = "v_yes_no"});
    EXPECT_EQ(supervisor.window_name(), "v_yes_no");
    // The question gives up by itself after half a minute and leads to the main window.
    supervisor.wait(30s);
    EXPECT_EQ(supervisor.window_name(), "main_window");

    // The clerk gives the ordinary login password where the master password is asked. That refuses
    // the screen but, unlike a wrong login, does not end the run.
    Driver clerk(office, {.until = Until::reminder_question, .run = "v_yes_no"});
    clerk.answer("Things To Do", "No");
    clerk.give_password(Office::password);
    clerk.answer("Invalid MASTER Password!");
    EXPECT_EQ(clerk.window_name(), "main_window");
}

} // namespace
} // namespace ksw::testing

namespace ksw::testing {
namespace {

TEST_F(Startup, AMountThatKeepsItsLocksEndsTheRunAndAnUntriedOneIsNamedOnceAtTheLogin) {
    // The mount lines and the messages need the path with its links resolved; a temporary folder
    // reached through a link would otherwise match no mount.
    const std::filesystem::path folder = std::filesystem::canonical(to_path(office.folder.path()));
    // The second case mounts the parent folder, so the check has to find the mount that holds the
    // data folder and not just one at the folder itself. The last differs from it by the missing
    // nobrl and passes without a word.
    const struct {
        std::string line;
        QString message;
        bool logs_in;
    } cases[] = {
        {mount_line(folder, "fuse.sshfs", "clerk@server:/office", "rw,user_id=0,group_id=0"),
         QString::fromStdString(
             "The data folder " + folder.string() +
             " is on a mount of the kind fuse.sshfs, which keeps its locks on this computer, "
             "so two desks on two computers could write over each other's saves: mount the "
             "share with the system's SMB client, `mount -t cifs`, without `nobrl`, and "
             "open the folder there."),
         false},
        {mount_line(folder.parent_path(), "cifs", "//server/office", "rw,vers=3.0,nobrl"),
         "of the kind cifs with nobrl, which keeps its locks on this computer", false},
        {mount_line(folder, "9p", "office", "rw,trans=virtio"),
         QString::fromStdString("The data folder " + folder.string() +
                                " is on a mount of the kind 9p, on which Kestrowe has not been tried"),
         true},
        {mount_line(folder, "cifs", "//server/office", "rw,vers=3.0"), {}, true},
    };
    for (const auto& mount : cases) {
        // The root line covers each path as well, so the deeper mount has to win over it.
        MountedFiles files("1 0 0:1 / / rw - ext4 /dev/sda1 rw\n" + mount.line);
        Driver user(office, {.until = Until::login, .files = &files});
        if (!mount.message.isEmpty()) {
            EXPECT_THAT(user.message().toStdString(), HasSubstr(mount.message.toStdString()));
            user.answer(mount.message);
        }
        // After the one answer no message may be left, neither a repeat nor a second warning.
        EXPECT_EQ(user.message(), "") << mount.line;
        EXPECT_EQ(user.has_ended(), !mount.logs_in) << mount.line;
        if (mount.logs_in) {
            EXPECT_EQ(user.window_name(), "v_getpass") << mount.line;
            user.double_click_line(Office::user_name);
            user.give_password(Office::password);
            // What follows the login is the usual question, and no second word of the mount.
            user.answer("Do You Want To Review Your 'Things To Do'?", "No");
            EXPECT_FALSE(user.has_ended()) << mount.line;
        }
    }
}

TEST_F(Startup, AFolderOnTheTestShareIsRefusedThroughEitherMount) {
    // Needs a real share; where it cannot be set up, the test is skipped with the reason instead
    // of failing.
    const TestShare share;
    if (!share.missing.empty())
        GTEST_SKIP() << share.missing;
    // The office is copied in once, through the first mount, and then opened through both.
    std::filesystem::copy(to_path(office.folder.path()), share.first / "office",
                          std::filesystem::copy_options::recursive);
    for (const std::filesystem::path& mount : {share.first, share.second}) {
        const QDir folder(QString::fromStdString((mount / "office").string()));
        // No made-up mount table is passed here, so the kind has to be found for the mount itself.
        Driver user(office, {.until = Until::login, .launch_folder = folder});
        user.answer(
            QString::fromStdString("The data folder " + (mount / "office").string() +
                                   " is on a mount of the kind fuse.smbnetfs, which keeps its locks on "
                                   "this computer, so two desks on two computers could write over each "
                                   "other's saves"));
        EXPECT_TRUE(user.has_ended());
    }
}

} // namespace
} // namespace ksw::testing
