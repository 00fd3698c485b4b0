// The shared table set, archive mode, and keys.
#include "data/shared_tables.h"

#include "data/client.h"
#include "data/keys.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/clidocs.h"
#include "data/schema/final.h"
#include "data/schema/pass.h"
#include "data/schema/usesys.h"
#include "new_folder.h"
#include "platform/tables/maintenance.h"

#include <functional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace ksw {
namespace {

// Each test calls openfile itself, then checks through other_user, a second user of the same
// tables, what was really stored. The base class is built first, so database exists when shared is
// initialized.
struct Shared : NewFolder {
    SharedTables shared{database};

    // A new cursor at each call reads the stored row, not one held since before openfile.
    bool is_online() { return other_user.open(usesys::table)[usesys::is_online]; }
};

TEST_F(Shared, ChildrenFollowTheClientAndSecondHandlesDoNot) {
    shared.openfile(1);
    EXPECT_TRUE(is_online());
    EXPECT_TRUE(is_sample_client(shared.auto_));
    EXPECT_EQ(shared[auto2::client_id], shared[auto_::client_id]);
    EXPECT_EQ(shared[clidocs::pass_id], "Main Client Doc");
    EXPECT_EQ(shared.docs_4_pass[clidocs::pass_id], shared[pass::pass_id]);

    // No child row matches a blank client, so each table listed here must be left without a row;
    // otherwise the last client's data would show under the new one.
    shared.auto_.append();
    for (const char* child : {"auto2", "defends", "clidocs", "comments", "PASS", "docs_4_pass"})
        EXPECT_FALSE(shared.find(child)->has_row()) << child;
    EXPECT_TRUE(is_sample_client(shared.lookup_driver));
    EXPECT_THAT([&] { (void)shared[final_::finaldate]; }, fails_with("final"));
}

TEST_F(Shared, ALockedUserRowAndAMissingSr1DoNotKeepTheUserOut) {
    tables::drop_table(database, "sr1");
    tables::Cursor holder = other_user.open(usesys::table);
    // The holder keeps its lock through openfile, which then cannot mark the user online and must
    // go on without the mark.
    ASSERT_TRUE(holder.lock_row());
    shared.openfile(1);
    EXPECT_EQ(shared.usesys.record_number(), 1);
    // A change left pending here could still be written later, once the lock is gone.
    EXPECT_FALSE(shared.usesys.has_changes());
    EXPECT_FALSE(is_online());
    EXPECT_EQ(shared.find("sr1"), nullptr);
}

TEST_F(Shared, ArchiveModeSwitchesOnlyTheCaseTablesAndOnlyWhenAllOpen) {
    shared.openfile(1);
    // The archive folder is incomplete at this point, so openfile throws, and the live tables must
    // stay in use on the same client.
    EXPECT_THROW(shared.openfile(1, true), tables::Error);
    EXPECT_FALSE(shared.using_closed_dir());
    EXPECT_TRUE(is_sample_client(shared.auto_));

    complete_archive_folder(database);
    tables::append_from(database, archived("auto"), shared.auto_);
    tables::drop_table(database, archived("pass"));
    // This second call puts back the dropped table and leaves the others alone: the count of 1
    // below is the client copied in before it.
    complete_archive_folder(database);

    shared.openfile(1, true);
    EXPECT_EQ(shared.data_dir().dirName(), "ksw_closed_files");
    EXPECT_EQ(shared.auto_.count(), 1);
    EXPECT_EQ(shared.defends.count() + shared.open("pass").count(), 0);
    for (const char* alias : {"notes", "offices", "sr1", "rolodex", "settings"})
        EXPECT_TRUE(shared.find(alias)->has_row()) << alias;

    shared.openfile(1);
    EXPECT_EQ(shared[pass::client_id], shared[auto_::client_id]);
    shared.close();
    // Exclusive access is refused while another handle has the table open, so this shows that
    // close let go of it.
    EXPECT_NO_THROW(other_user.open("auto", {}, tables::Access::exclusive));
}

using Keys = NewFolder;

// The time passed in stands still, so new_key has to step past keys already handed out, to either
// user, though no row holds them yet: 09, 10, then 11. Keys for pass_id are counted apart and
// start at 09 again.
TEST_F(Keys, TwoUsersInTheSameSecondGetDifferentKeysBeforeEitherSaves) {
    EXPECT_EQ(new_key(database, auto_::client_id, now), "2024031514:05:09");
    EXPECT_EQ(new_key(other_user, auto_::client_id, now), "2024031514:05:10");
    EXPECT_EQ(new_key(database, auto_::client_id, now), "2024031514:05:11");
    EXPECT_EQ(key_for_file_name(new_key(database, pass::pass_id, now)), "20240315140509");
}

TEST_F(Keys, AKeyFileOrSettingsFilePlantedAsAPipeOrGrownHugeIsNamedWithItsCure) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no named pipes among the files of a folder.";
#else
    (void)new_key(database, auto_::client_id, now);
    const struct {
        const char* name;
        const char* kind;
        std::function<void()> use;
    } cases[] = {
        {"reserved_keys.txt", "a file of keys", [&] { (void)new_key(database, auto_::client_id, now); }},
        {"kestrowe.ini", "a file of settings", [&] { (void)office.pdf_owner_password(); }},
    };
    for (const auto& [name, kind, use] : cases) {
        SCOPED_TRACE(name);
        const QString file = folder.filePath(name);
        const QString shown = QDir::toNativeSeparators(file);
        ASSERT_TRUE(QFile::rename(file, file + ".kept"));
        // Opening a pipe that has no writer blocks, so a reader that did not check the kind of
        // file first would hang here.
        ASSERT_EQ(::mkfifo(file.toLocal8Bit().constData(), 0600), 0);
        EXPECT_THAT(use, fails_with(shown.toStdString() + " is not a regular file (a named pipe)"));
        ASSERT_TRUE(QFile::remove(file));
        write_file(file, {});
        // The shift needs 64 bits: 50 << 30 is 53,687,091,200.
        ASSERT_TRUE(QFile(file).resize(qint64{50} << 30)); // Sparse: it takes no room.
        EXPECT_THAT(use,
                    fails_with(shown.toStdString() + " is 50.0 GB, more than " + kind +
                               " can be (at most 1 MB), so it is not read. Put back the file of that name "
                               "from the backup, and try again."));
        // The cure, followed.
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::rename(file + ".kept", file));
        EXPECT_NO_THROW(use());
    }
#endif
}

TEST_F(Keys, AStoredOrArchivedClientKeepsItsKey) {
    complete_archive_folder(database);
    for (const auto& [table, key] : {std::pair{std::string("auto"), "2024123123:59:58"},
                                     std::pair{archived("auto"), "2024123123:59:59"}}) {
        tables::Cursor clients = other_user.open(table);
        clients.append();
        clients.set(auto_::client_id, key);
        ASSERT_TRUE(clients.commit());
    }
    // The live table holds 23:59:58 and the archived one 23:59:59, so new_key must look in both;
    // the next free second carries over into the new year.
    EXPECT_EQ(new_key(database, auto_::client_id, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))),
              "2025010100:00:00");
}

} // namespace
} // namespace ksw
