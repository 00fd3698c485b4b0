// A data folder on a real SMB share, served on the loopback address and mounted twice through a FUSE client,
// as two computers would: that client keeps its locks on its own computer, so the folder is refused there,
// and only a setting for tests lets the desks of one computer work on it.
#include "data/file_names.h"
#include "platform/tables/file_system.h"
#include "platform/tables/mounts.h"
#include "platform/tables/outcome.h"
#include "support/disk/test_share.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <fstream>

namespace ksw {
namespace {

namespace fs = std::filesystem;
using ksw::testing::TestShare;
using ::testing::HasSubstr;

struct Finished {
    int status;
    std::string output;
};

Finished run(const char* program, const QStringList& arguments, bool one_computer = false,
             const fs::path& temporary = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QString::fromUtf8(tables::one_computer_variable));
    if (one_computer)
        environment.insert(QString::fromUtf8(tables::one_computer_variable), "1");
    if (!temporary.empty())
        environment.insert("TMPDIR", QString::fromStdString(temporary.string()));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(600'000)) {
        process.kill();
        process.waitForFinished();
        return {-1, std::string(program) + " did not end within ten minutes"};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll().toStdString()};
}

QString text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

/// The refusal, in the words that the desk shows too.
std::string refusal(const fs::path& folder) {
    return "The data folder " + folder.string() +
           " is on a mount of the kind fuse.smbnetfs, which keeps its locks on this computer, so two desks "
           "on "
           "two computers could write over each other's saves: mount the share with the system's SMB client, "
           "`mount -t cifs`, without `nobrl`, and open the folder there.";
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(SmbShare, ALockTakenThroughOneMountIsNotSeenThroughTheOtherNorOnTheServer) {
    const TestShare share;
    if (!share.missing.empty())
        GTEST_SKIP() << share.missing;
    std::ofstream(share.first / "tables.jnl") << "journal";
    tables::FileSystem& files = tables::system_files();
    constexpr tables::ByteRange lock_byte{0x7FFF'FFFF, 1};
    const auto held = files.open(share.first / "tables.jnl", tables::OpenMode::update);
    ASSERT_TRUE(held->try_lock(lock_byte, tables::LockKind::exclusive));
    // Within the one mount the lock holds, which is all that a desk can see of it.
    EXPECT_FALSE(files.open(share.first / "tables.jnl", tables::OpenMode::update)
                     ->try_lock(lock_byte, tables::LockKind::exclusive));
    for (const fs::path& elsewhere : {share.second, share.server}) {
        EXPECT_TRUE(files.open(elsewhere / "tables.jnl", tables::OpenMode::update)
                        ->try_lock(lock_byte, tables::LockKind::exclusive))
            << elsewhere;
    }
}

TEST(SmbShare, AFolderCopiedThereIsRefusedThroughEitherMountAndReindexedForTestsAlone) {
    const TestShare share;
    if (!share.missing.empty())
        GTEST_SKIP() << share.missing;
    // Made on this computer's disk and copied there whole, as an office moves its folder: the settings file's
    // own lock, which the library that writes it takes, does not always come free again on this client.
    const QTemporaryDir local;
    const fs::path made = fs::path(local.path().toStdString()) / "office";
    ASSERT_EQ(run(SETUP_PROGRAM, {"create", text(made)}).status, 0);
    fs::copy(made, share.first / "office", fs::copy_options::recursive);

    for (const fs::path& mount : {share.first, share.second}) {
        for (const char* command : {"verify", "reindex", "repair", "access-code"}) {
            const Finished refused = run(SETUP_PROGRAM, {command, text(mount / "office")});
            EXPECT_EQ(refused.status, 1) << command;
            EXPECT_EQ(refused.output, "kestrowe-setup: " + refusal(mount / "office") + '\n') << command;
        }
    }
    // Each index is built aside, closed, and renamed into place, as an SMB server demands.
    for (const char* command : {"reindex", "verify"}) {
        const Finished done = run(SETUP_PROGRAM, {command, text(share.second / "office")}, true);
        EXPECT_EQ(done.status, 0) << done.output;
    }
}

TEST(SmbShare, ASmallFileIsClosedBeforeItIsRenamedIntoPlace) {
    const TestShare share;
    if (!share.missing.empty())
        GTEST_SKIP() << share.missing;
    const QDir folder(text(share.first));
    for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second")}) {
        write_file(in_data_folder(folder, folder.filePath("chklet.txt")), bytes);
        EXPECT_EQ(read_file(text(share.second / "chklet.txt")), bytes);
        EXPECT_EQ(read_file(text(share.server / "chklet.txt")), bytes);
    }
    EXPECT_THAT(names_in(share.server), ::testing::ElementsAre("chklet.txt"));
}

TEST(SmbShare, CreateThereIsRefusedAndWritesNothing) {
    const TestShare share;
    if (!share.missing.empty())
        GTEST_SKIP() << share.missing;
    fs::create_directory(share.first / "empty");
    for (const char* folder : {"new", "empty"}) {
        const Finished refused = run(SETUP_PROGRAM, {"create", text(share.first / folder)});
        EXPECT_EQ(refused.status, 1) << folder;
        EXPECT_EQ(refused.output, "kestrowe-setup: " + refusal(share.first / folder) + '\n');
    }
    EXPECT_THAT(names_in(share.server), ::testing::ElementsAre("empty"));
    EXPECT_THAT(names_in(share.server / "empty"), ::testing::IsEmpty());
}

TEST(SmbShare, ARenameThatTheServerRefusesNamesTheProgramThatMayHoldTheFile) {
    const TestShare share;
    if (!share.missing.empty())
        GTEST_SKIP() << share.missing;
    // This client removes the old file before it asks the server for the rename, so nothing is kept of it
    // here; the share is refused for its locks in any case.
    std::ofstream(share.first / "auto.cdx.tmp") << "new index";
    std::ofstream(share.first / "auto.cdx") << "old index";
    tables::FileSystem& files = tables::system_files();
    const auto open = files.open(share.first / "auto.cdx.tmp", tables::OpenMode::read);
    try {
        files.rename(share.first / "auto.cdx.tmp", share.first / "auto.cdx");
        ADD_FAILURE() << "the server renamed a file that was open";
    } catch (const tables::FileFault& refused) {
        EXPECT_EQ(refused.file(), (share.first / "auto.cdx").string());
        EXPECT_THAT(refused.what(), HasSubstr("Cannot replace " + (share.first / "auto.cdx").string() +
                                              " with " + (share.first / "auto.cdx.tmp").string()));
        EXPECT_THAT(refused.what(),
                    HasSubstr("Another program may hold one of them open, such as a desk of "
                              "Kestrowe, an antivirus program or a backup or sync tool; close "
                              "that program, and try again."));
    }
}

TEST(SmbShare, DesksOfOneComputerWorkingThereLoseNothing) {
    const TestShare share;
    if (!share.missing.empty())
        GTEST_SKIP() << share.missing;
    const QStringList arguments{"desks", "--desks", "4", "--commits", "300", "--kills", "6"};
    const Finished refused = run(TORTURE_PROGRAM, arguments, false, share.first);
    EXPECT_NE(refused.status, 0);
    EXPECT_THAT(refused.output, HasSubstr("fuse.smbnetfs, which keeps its locks on this computer"));

    const Finished worked = run(TORTURE_PROGRAM, arguments, true, share.first);
    EXPECT_EQ(worked.status, 0) << worked.output;
    EXPECT_THAT(worked.output, HasSubstr("\nlost 0, half commits 0, duplicates 0, bad tags or memos 0, "
                                         "locks left 0, errors 0\n"));
}

} // namespace
} // namespace ksw
