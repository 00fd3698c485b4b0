// Starting on a data folder that is empty, read-only or full.
#include "data/file_names.h"
#include "mainscreen/main_road.h"
#include "platform/tables/maintenance.h"
#include "support/driver/bad_disks.h"

#include <QDirIterator>

namespace ksw::testing {
namespace {

using ::testing::HasSubstr;

// Starts the program on a folder that is empty of clients, read-only or full, and checks that the
// user is told the reason. The trouble is set up on `office` before the step that should meet it.
// `all_files` takes the bytes of every file, hidden ones and subfolders included, so that two
// snapshots show any file that was added, lost or altered.
struct BadFolder : MainRoad {
    std::map<QString, QByteArray> all_files() const {
        std::map<QString, QByteArray> files;
        for (QDirIterator paths(office.folder.path(), QDir::Files | QDir::Hidden,
                                QDirIterator::Subdirectories);
             paths.hasNext();) {
            const QString path = paths.next();
            files[path] = read_file(path);
        }
        return files;
    }
};

TEST_F(BadFolder, WithoutAnyClientTheFirstOneCanBeAdded) {
    // Emptied before the driver starts, so the start itself also has to cope with a table without
    // a current client.
    tables::empty_table(office.database, auto_::table);
    Driver user(office);
    user.click("Next Client");
    user.answer("End Of File Encountered...");
    user.menu({"File", "Delete A Client"});
    user.answer("There is no client to delete.");

    const QString first = add_client(user, "Adams");
    user.click("Save");
    user.answer("Is this new client a passenger in this case?", "No");
    EXPECT_EQ(office.stored(first, auto_::casenum), "10-0001");
}

TEST_F(BadFolder, AReadOnlyFolderIsNamedAsTheReason) {
    const ReadOnlyFolder read_only(office.folder.path());
    Driver user(office, {.until = Until::login});
    // `message` only reads the open message; `answer` closes it, so it comes last.
    EXPECT_THAT(user.message().toStdString(), HasSubstr("Fatal Error occured"));
    EXPECT_THAT(user.message().toStdString(), HasSubstr("give you write access to"));
    user.answer("The data folder is read-only");
    EXPECT_TRUE(user.has_ended());
}

TEST_F(BadFolder, AFullDiskIsNamedAsTheReasonAndNoFileIsHarmed) {
    { const Driver yesterday(office); }
    // The session before this one has already made whatever a first start creates, so such files
    // do not count as new.
    const auto before = all_files();
    Driver user(office, {.until = Until::login});
    {
        // The disk is full only during the login; the block ends before the message is read.
        const FullDisk full;
        user.double_click_line(Office::user_name);
        user.give_password(Office::password);
    }
    EXPECT_THAT(user.message().toStdString(), HasSubstr("Process Aborted!"));
    user.answer("The data folder is on a disk that is full");
    EXPECT_TRUE(user.has_ended());
    // Not const, because `after[path]` adds an empty entry for a missing file. The sizes are
    // compared before the loop, while the map is still as it was read.
    auto after = all_files();
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [path, bytes] : before)
        EXPECT_TRUE(after[path] == bytes || path.endsWith("tables.jnl")) << path.toStdString();
}

} // namespace
} // namespace ksw::testing
