// Work on files that must stay inside a folder, with links planted on the way and at the end.
#include "platform/fields/confined_files.h"
#include "platform/tables/outcome.h"
#include "support/disk/folder_contents.h"

#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#endif

namespace ksw::testing {
namespace {

using ::testing::HasSubstr;

// Tries to write, read, move, remove, list and look at files through links, and checks that
// nothing outside the data folder is touched. A fixture builds a data folder and a private one
// beside it, and keeps a record of the private one that tests compare with its contents after the
// work. Refusals arrive as an exception whose message names the link or the file at fault. Further
// tests cover files that are no regular files or are too large, and a tray that another thread
// keeps swapping for a link while it is in use.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives "(none)", so a missing file is not mistaken for an empty one.
QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

/// A data folder with a private folder beside it, and links from one to the other.
struct ConfinedFiles : ::testing::Test {
    // The folders have to exist before the files and links are put in them. Of the links, "away"
    // and "docs/deep/down" lead to the private folder, "nowhere" and "gone" to nothing, outside
    // and inside, and "within" to a folder inside; "docs/linked.pdf" is itself the last part of a
    // path.
    ConfinedFiles() {
        QDir(base.path()).mkpath("data/docs/deep");
        QDir(base.path()).mkpath("data/store");
        QDir(base.path()).mkpath("outside");
        put(outside + "/private.txt", "secret");
        put(data + "/docs/a.pdf", "a");
        QFile::link(outside, data + "/away");
        QFile::link(outside + "/missing", data + "/nowhere");
        QFile::link(data + "/missing", data + "/gone");
        QFile::link(outside, data + "/docs/deep/down");
        QFile::link(data + "/store", data + "/within");
        QFile::link(outside + "/private.txt", data + "/docs/linked.pdf");
        // Taken last, when the private folder holds all that the fixture puts there.
        before = folder_contents(outside);
    }

    // The second part is the folder the path must not leave.
    Confined in_data(const QString& path) const { return {data + '/' + path, data}; }
    // Messages give paths with the separators of the system, so expected texts are converted as
    // well.
    QString shown(const QString& path) const { return QDir::toNativeSeparators(path); }

    // This has to stay above the two paths, which are built from it as the members are initialised
    // in order.
    QTemporaryDir base;
    const QString data = base.filePath("data"), outside = base.filePath("outside");
    std::map<QString, QByteArray> before;
};

TEST_F(ConfinedFiles, RefuseEveryPathThatLeadsOutAndNameTheLink) {
    struct Case {
        const char* what;
        std::function<void()> run;
        QString fault;
    };
    // The part that the refusals at this link share; what follows it depends on the kind of work,
    // such as "nothing is moved there."
    const QString away = "away is a link to " + shown(outside) + ", outside the data folder; ";
    // Each entry holds its work as a function, so that nothing runs before the loop can catch the
    // refusal. The expected fault is a part of the message, long enough to tell one refusal from
    // another.
    const std::vector<Case> cases{
        {"write through a linked folder", [&] { write_confined(in_data("away/new.pdf"), "x"); },
         away + "nothing is written there."},
        {"write over an outside file", [&] { write_confined(in_data("away/private.txt"), "x"); },
         away + "nothing is written there."},
        {"write through a link deeper down", [&] { write_confined(in_data("docs/deep/down/new.pdf"), "x"); },
         shown("docs/deep/down") + " is a link to " + shown(outside)},
        {"write through a link that leads nowhere", [&] { write_confined(in_data("nowhere/new.pdf"), "x"); },
         "nowhere is a link to " + shown(outside + "/missing") + ", outside the data folder"},
        {"write through a link inside that leads nowhere",
         [&] { write_confined(in_data("gone/new.pdf"), "x"); },
         "gone is a link to " + shown(data + "/missing") + ", which is not there; nothing is written there."},
        {"write onto a link", [&] { write_confined(in_data("docs/linked.pdf"), "x"); },
         "linked.pdf is a symbolic link, and nothing is written through one"},
        {"read from a linked folder", [&] { read_confined(in_data("away/private.txt")); },
         away + "nothing is read from there."},
        {"read a link", [&] { read_confined(in_data("docs/linked.pdf")); },
         "linked.pdf is a symbolic link; it is not read, since its contents could come from outside the data "
         "folder."},
        {"remove in a linked folder", [&] { remove_confined(in_data("away/private.txt")); },
         away + "nothing is removed there."},
        {"move a link", [&] { (void)move_confined(in_data("docs/linked.pdf"), in_data("docs/b.pdf")); },
         "linked.pdf is a symbolic link; it is not moved, since its contents could come from outside the "
         "data "
         "folder."},
        {"move out through a link",
         [&] { (void)move_confined(in_data("docs/a.pdf"), in_data("away/a.pdf")); },
         away + "nothing is moved there."},
        {"move in from a linked folder",
         [&] { (void)move_confined(in_data("away/private.txt"), in_data("docs/private.txt")); },
         away + "nothing is moved there."},
        {"move onto a link", [&] { (void)move_confined(in_data("docs/a.pdf"), in_data("docs/linked.pdf")); },
         "linked.pdf is a symbolic link in the folder"},
        {"remove a linked folder", [&] { (void)remove_empty_confined_folder(in_data("away")); },
         shown(data + "/away") + " is a symbolic link, and nothing is removed through one."},
        {"remove a folder through a link",
         [&] { (void)remove_empty_confined_folder(in_data("docs/deep/down/sub")); },
         shown("docs/deep/down") + " is a link to " + shown(outside)},
        {"make a folder through a link", [&] { make_confined_folder(in_data("away/sub")); },
         away + "nothing is written there."},
        {"list a linked folder", [&] { confined_files(in_data("away")); },
         away + "nothing is removed there."},
        {"check before asking", [&] { check_confined(in_data("away/new.pdf")); }, away},
        {"name a path outside", [&] { write_confined(Confined(outside + "/new.txt", data), "x"); },
         "is not inside the data folder; nothing is written there."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        try {
            test.run();
            // Reached only when the work returned without an exception; the failure is noted and
            // the other cases still run.
            ADD_FAILURE() << "not refused";
        } catch (const tables::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(test.fault.toStdString()));
        }
        // Checked after each case and not once at the end, so that a refusal that came too late is
        // reported under the name of its own case.
        EXPECT_EQ(folder_contents(outside), before);
        EXPECT_EQ(bytes_of(data + "/docs/a.pdf"), "a");
    }
    EXPECT_TRUE(QFileInfo(data + "/docs/linked.pdf").isSymLink());
    // This is the file that "move a link" would have made.
    EXPECT_FALSE(QFileInfo::exists(data + "/docs/b.pdf"));
}

TEST_F(ConfinedFiles, FollowLinksThatStayInsideAndNeverReplaceOnAMove) {
    // "within" is a link as well, but it leads to the store inside the data folder, so it is
    // followed.
    write_confined(in_data("within/new.pdf"), "new");
    EXPECT_EQ(bytes_of(data + "/store/new.pdf"), "new");
    // A write replaces what is there, unlike the move below.
    write_confined(in_data("within/new.pdf"), "newer");
    EXPECT_EQ(read_confined(in_data("within/new.pdf")), "newer");
    // Both folders of the path are new, so the missing parent is made as well.
    make_confined_folder(in_data("within/made/deeper"));
    EXPECT_TRUE(QFileInfo(data + "/store/made/deeper").isDir());

    put(data + "/docs/b.pdf", "b");
    // A taken name is an answer of false and not an exception, and both files stay as they were;
    // the next move depends on "a.pdf" still being there.
    EXPECT_FALSE(move_confined(in_data("docs/a.pdf"), in_data("docs/b.pdf")));
    EXPECT_TRUE(move_confined(in_data("docs/a.pdf"), in_data("within/a.pdf")));
    EXPECT_EQ(bytes_of(data + "/store/a.pdf"), "a");
    EXPECT_FALSE(QFileInfo::exists(data + "/docs/a.pdf"));
    EXPECT_EQ(bytes_of(data + "/docs/b.pdf"), "b");
    EXPECT_THAT(confined_files(in_data("store")), ::testing::ElementsAre("a.pdf", "new.pdf"));
    // The folder "deep" and the link "linked.pdf" are also in there, but only regular files are
    // listed.
    EXPECT_THAT(confined_files(in_data("docs")), ::testing::ElementsAre("b.pdf"));

    // A folder goes only when it is empty.
    EXPECT_FALSE(remove_empty_confined_folder(in_data("within/made")));
    EXPECT_TRUE(remove_empty_confined_folder(in_data("within/made/deeper")));
    EXPECT_TRUE(remove_empty_confined_folder(in_data("within/made")));
    // A folder that is already gone counts as removed, so removing it twice gives true both times.
    EXPECT_TRUE(remove_empty_confined_folder(in_data("within/made")));
    EXPECT_FALSE(QFileInfo::exists(data + "/store/made"));

    // Removing a link takes the link alone.
    remove_confined(in_data("docs/linked.pdf"));
    // Removing a file that is not there is no fault either.
    remove_confined(in_data("docs/never_there.pdf"));
    EXPECT_FALSE(QFileInfo(data + "/docs/linked.pdf").isSymLink());
    EXPECT_EQ(folder_contents(outside), before);
    // Nothing is left beside the files that were written.
    EXPECT_THAT(QDir(data + "/store").entryList(QDir::Files | QDir::Hidden),
                ::testing::ElementsAre("a.pdf", "new.pdf"));
}

TEST_F(ConfinedFiles, ListAndLookAtEntriesWithTheirKindsAndNameWhatLeadsOut) {
    using Kind = ConfinedEntry::Kind;
    using Seen = std::tuple<QString, Kind, std::optional<Kind>>;
    // Turns each entry into its name, its own kind and the kind its link leads to, which is empty
    // for what is no link and for a link that leads nowhere.
    const auto listing = [](const Confined& folder) {
        std::vector<Seen> seen;
        for (const ConfinedListed& entry : confined_entries(folder))
            seen.emplace_back(entry.name, entry.entry.kind, entry.entry.leads_to);
        return seen;
    };
    put(data + "/docs/B.pdf", "b");
    // In the order of their names in any case; a link is itself, with the kind of what it leads to.
    EXPECT_THAT(listing(in_data("docs")),
                ::testing::ElementsAre(Seen{"a.pdf", Kind::file, {}}, Seen{"B.pdf", Kind::file, {}},
                                       Seen{"deep", Kind::folder, {}},
                                       Seen{"linked.pdf", Kind::link, Kind::file}));
    // An empty path lists the data folder itself. "away" appears as a link to a folder although it
    // leads out: naming it in the list does not enter it, and only listing its contents is
    // refused.
    EXPECT_THAT(listing(in_data("")),
                ::testing::ElementsAre(Seen{"away", Kind::link, Kind::folder}, Seen{"docs", Kind::folder, {}},
                                       Seen{"gone", Kind::link, {}}, Seen{"nowhere", Kind::link, {}},
                                       Seen{"store", Kind::folder, {}},
                                       Seen{"within", Kind::link, Kind::folder}));
    put(data + "/store/kept.pdf", "k");
    EXPECT_THAT(listing(in_data("within")), ::testing::ElementsAre(Seen{"kept.pdf", Kind::file, {}}));
    EXPECT_THROW(confined_entries(in_data("away")), tables::Error);
    // A file has no entries to list, and that is an error rather than an empty list.
    EXPECT_THROW(confined_entries(in_data("docs/a.pdf")), tables::Error);

    // A look that cannot reach the entry finds nothing, where `look_confined` names the link.
    EXPECT_THROW(look_confined(in_data("away/private.txt")), tables::Error);
    EXPECT_FALSE(look_confined_if_reachable(in_data("away/private.txt")));
    EXPECT_FALSE(look_confined_if_reachable(in_data("docs/missing.pdf")));
    const auto linked = look_confined_if_reachable(in_data("docs/linked.pdf"));
    ASSERT_TRUE(linked);
    // The link to a file outside answers as a file. Looking tells its kind; reading it is still
    // refused.
    EXPECT_TRUE(linked->is_file());
    EXPECT_FALSE(linked->is_folder());
    EXPECT_TRUE(look_confined_if_reachable(in_data("within"))->is_folder());
    // The link "gone" itself is found, so there is a result to ask, but it leads to nothing and so
    // is no file.
    EXPECT_FALSE(look_confined_if_reachable(in_data("gone"))->is_file());

    // "gone" counts as leading out even though its target would be inside, because nothing is
    // there. "within" and the file below it do not, since the link ends in the data folder.
    const std::vector<std::pair<QString, bool>> out{{"docs", false},
                                                    {"docs/a.pdf", false},
                                                    {"within", false},
                                                    {"within/kept.pdf", false},
                                                    {"away", true},
                                                    {"away/private.txt", true},
                                                    {"nowhere", true},
                                                    {"gone", true},
                                                    {"docs/linked.pdf", true},
                                                    {"docs/deep/down", true}};
    for (const auto& [path, leads] : out)
        EXPECT_EQ(leads_out_of(in_data(path)), leads) << path.toStdString();

#ifndef Q_OS_WIN
    // A name that is not in UTF-8 is given as the system holds it.
    const QByteArray odd = "caf\xe9.pdf";
    // The raw bytes are joined to the encoded folder name and given straight to the system,
    // because a path held as text could not carry the byte that is not UTF-8.
    const int made =
        ::open((QFile::encodeName(data + "/store/") + odd).constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(made, 0);
    ::close(made);
    std::vector<std::pair<QByteArray, bool>> natives;
    // The native name keeps the exact bytes, and the flag tells whether the shown name can be used
    // to reach the file.
    for (const ConfinedListed& entry : confined_entries(in_data("store")))
        natives.emplace_back(entry.native, entry.name_leads_to_it());
    EXPECT_THAT(natives, ::testing::UnorderedElementsAre(std::pair{odd, false},
                                                         std::pair{QByteArray("kept.pdf"), true}));
#endif

    // A new folder is made with its parents, and making it again is no fault.
    const QString fresh = base.filePath("new/office/data");
    make_new_folder(fresh);
    make_new_folder(fresh);
    // Here the folder is its own limit, the smallest area work can be kept to.
    EXPECT_TRUE(confined_entries({fresh, fresh}).empty());
    put(base.filePath("new/file"), "f");
    // A file stands where a parent folder would have to be.
    EXPECT_THROW(make_new_folder(base.filePath("new/file/below")), tables::Error);
    EXPECT_EQ(folder_contents(outside), before);
}

TEST_F(ConfinedFiles, KeepAReplacedFilesPermissionsAndRefuseWhatIsNoFile) {
    // The mode is narrowed to the owner first, so that a replacement with the usual permissions of
    // a new file would show up as a difference.
    QFile::setPermissions(data + "/docs/a.pdf", QFile::ReadOwner | QFile::WriteOwner);
    write_confined(in_data("docs/a.pdf"), "again");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status((data + "/docs/a.pdf").toStdString()).permissions(),
              perms::owner_read | perms::owner_write);
    // A folder under the name is refused by writing, removing and reading alike, and it must still
    // be there afterwards.
    EXPECT_THROW(write_confined(in_data("docs/deep"), "x"), tables::Error);
    EXPECT_THROW(remove_confined(in_data("docs/deep")), tables::Error);
    EXPECT_THROW(read_confined(in_data("docs/deep")), tables::Error);
    EXPECT_TRUE(QFileInfo(data + "/docs/deep").isDir());
    // A data folder reached through a link is where that link leads.
    QFile::link(data, base.filePath("via"));
    // The limit is a link itself. It is followed once to the data folder, and the path is then
    // held to that folder.
    write_confined(Confined(base.filePath("via/within/through.pdf"), base.filePath("via")), "through");
    EXPECT_EQ(bytes_of(data + "/store/through.pdf"), "through");
    // Reaching the data folder through a link does not loosen the limit: "away" still leads out of
    // it.
    EXPECT_THROW(write_confined(Confined(base.filePath("via/away/x.pdf"), base.filePath("via")), "x"),
                 tables::Error);
    // This has to come before the last write, which changes the private file on purpose.
    EXPECT_EQ(folder_contents(outside), before);
    // A bare path keeps to the folder that holds it.
    EXPECT_THROW(write_confined(data + "/docs/linked.pdf", "x"), tables::Error);
    // Without a limit of its own the path is held to "data/away", wherever that leads. The last
    // part is a regular file there and no link, so the write goes through.
    write_confined(data + "/away/private.txt", "allowed");
    EXPECT_EQ(bytes_of(outside + "/private.txt"), "allowed");
}

/// The message of the read, or "(read N)" when it took the file.
std::string outcome_of(const std::function<QByteArray()>& read) {
    try {
        // Success and refusal come back as one kind of text, so a table can hold either: a file of
        // 1,000 bytes gives "(read 1000)".
        return "(read " + std::to_string(read().size()) + ")";
    } catch (const tables::Error& error) {
        return error.what();
    }
}

TEST_F(ConfinedFiles, AWholeReadNeverWaitsAndStopsAtTheLimitOfItsKind) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no named pipes or sockets among the files of a folder.";
#else
    // The name and the advice are worked into the message, so the expected texts below repeat
    // both.
    const ReadLimit limit{1000, "a test file", "Put a smaller one in its place."};
    // Opening a named pipe for reading normally waits for a writer, and none ever comes here; a
    // read that did not look at the kind first would hang the test.
    ASSERT_EQ(::mkfifo((data + "/docs/pipe.pdf").toLocal8Bit().constData(), 0600), 0);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socket_path = (data + "/docs/socket.pdf").toLocal8Bit();
    // The address has a fixed room for the path. Staying below its size keeps the copy inside it
    // and leaves a zero at the end, since the address was cleared first.
    ASSERT_LT(socket_path.size(), sizeof(address.sun_path));
    std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
    // Binding is what makes the socket appear as a file in the folder.
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Sparse, so that the file costs no room; read whole, it would stall the test and exhaust its memory.
    put(data + "/docs/huge.pdf", "");
    // The shift is done in 64 bits because 50 × 2^30 does not fit into 32. The message gives that
    // size as 50.0 GB.
    ASSERT_TRUE(QFile(data + "/docs/huge.pdf").resize(qint64{50} << 30));
    put(data + "/docs/at_limit.pdf", QByteArray(limit.bytes, 'x'));
    // One byte either side of the limit matters: 1,000 bytes are read and 1,001 are refused.
    put(data + "/docs/past_limit.pdf", QByteArray(limit.bytes + 1, 'x'));

    const struct {
        const char* name;
        std::string outcome;
    } cases[] = {
        {"pipe.pdf",
         "is not a regular file (a named pipe), so Kestrowe cannot use it; remove it, and put back "
         "the file of that name from the backup."},
        {"socket.pdf", "is not a regular file (a socket)"},
        {"deep", "is not a regular file (a folder)"},
        {"huge.pdf",
         "is 50.0 GB, more than a test file can be (at most 1,000 bytes), so it is not read. Put a "
         "smaller one in its place."},
        {"past_limit.pdf", "is 1,001 bytes, more than a test file can be"},
        {"at_limit.pdf", "(read 1000)"},
    };
    for (const auto& one : cases) {
        const std::string& expected = one.outcome;
        const QString name = one.name;
        SCOPED_TRACE(one.name);
        const QString path = data + "/docs/" + name;
        // Kept to the data folder, and not: one function reads both.
        EXPECT_THAT(outcome_of([&] { return read_confined(in_data("docs/" + name), limit); }),
                    HasSubstr(expected));
        EXPECT_THAT(outcome_of([&] { return read_bounded(path, limit); }), HasSubstr(expected));
        // The check yields no bytes, so the full number allowed is returned in their place. The
        // file at the limit then gives the same "(read 1000)" as the two reads.
        EXPECT_THAT(outcome_of([&] {
                        check_bounded(path, limit);
                        return QByteArray(limit.bytes, 'x');
                    }),
                    HasSubstr(expected));
        // Only refusals begin with "is ". Their message has to open with the full path, which the
        // search for a part of the text does not show.
        if (expected.starts_with("is ")) {
            EXPECT_THAT(outcome_of([&] { return read_bounded(path, limit); }),
                        ::testing::StartsWith(shown(path).toStdString() + ' '));
        }
    }
    ::close(listening);
    EXPECT_EQ(folder_contents(outside), before);
#endif
}

} // namespace
} // namespace ksw::testing

namespace ksw::testing {
namespace {

/// Each entry's bytes or link, and its mode, so that a change of either shows.
std::map<QString, QByteArray> prints_of(const QString& folder) {
    // The names are relative to the folder, so it is put in front again to ask for the
    // permissions.
    std::map<QString, QByteArray> prints = folder_contents(folder);
    for (auto& [name, print] : prints)
        print +=
            " mode " + QByteArray::number(static_cast<int>(QFileInfo(folder + '/' + name).permissions()));
    return prints;
}

TEST_F(ConfinedFiles, ATraySwappedForALinkOutWhileInUseIsRemovedAsALinkAndNamed) {
    // The subfolder is there so that a removal that followed the link downwards would be noticed
    // too. The record is taken after these files, as the fixture's own does not know them.
    put(outside + "/inner.txt", "kept");
    QDir(outside).mkpath("sub");
    put(outside + "/sub/deeper.txt", "kept too");
    const auto outside_before = prints_of(outside);
    // Over and over, whatever tray stands in the documents' folder is moved aside and a link out put in
    // its place, as a colleague's program would.
    std::atomic<bool> stop = false;
    // Both threads use these two, so they are atomic.
    std::atomic<int> swaps = 0;
    std::thread planter([&] {
        // The limit on the turns ends the thread even if it is never told to stop.
        for (int turn = 0; !stop && turn < 2'000'000; ++turn) {
            for (const QString& name :
                 QDir(data + "/docs").entryList({".view-*"}, QDir::Dirs | QDir::Hidden)) {
                const QString tray = data + "/docs/" + name;
                // A link here was already swapped in, and a tray may have been removed since the
                // folder was listed; neither is to be swapped.
                if (QFileInfo(tray).isSymLink() || !std::filesystem::is_directory(tray.toStdString()))
                    continue;
                // The link and the tray trade places in one step, and the tray is then put aside.
                const QString link = data + "/link-" + QString::number(turn);
                if (!QFile::link(outside, link))
                    continue;
                constexpr unsigned exchange = 2; // RENAME_EXCHANGE
                // The exchange leaves no moment in which the tray's name is missing. Afterwards
                // the link stands under the tray's name, and the tray under the link's.
                if (::syscall(SYS_renameat2, AT_FDCWD, link.toLocal8Bit().constData(), AT_FDCWD,
                              tray.toLocal8Bit().constData(), exchange) == 0) {
                    // The name "link" now belongs to the real tray, which is moved aside under a
                    // number of its own for the check at the end.
                    std::rename(link.toLocal8Bit().constData(),
                                (data + "/moved-" + QString::number(turn)).toLocal8Bit().constData());
                    ++swaps;
                } else {
                    // The exchange failed, for instance because the tray had just been removed, so
                    // the unused link is cleared away.
                    QFile::remove(link);
                }
            }
        }
    });
    constexpr int tries = 300;
    int named = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::optional<QString> found;
        {
            // The tray lives in a block of its own and is gone before the next attempt makes
            // another.
            ConfinedTray tray(in_data("docs"), ".view-");
            // Several writes give the other thread time to swap the tray while it is in use. They
            // must end up in the opened tray and not in the folder the link leads to.
            for (int page = 0; page < 5; ++page)
                tray.write(QString::number(page), "a copy");
            found = tray.remove();
        }
        // A result is the message about a link found in the tray's place; without one the removal
        // met no such link.
        if (found) {
            ++named;
            EXPECT_THAT(found->toStdString(),
                        HasSubstr("was replaced by a link to " + shown(outside).toStdString()));
            EXPECT_THAT(found->toStdString(), HasSubstr("the link is removed"));
        }
    }
    stop = true;
    // The thread has to be finished before the folders are compared and the swaps counted, and
    // before it goes out of scope, since destroying a thread not yet joined ends the program.
    // Checks above this point should therefore not leave the test early.
    planter.join();
    std::cout << "Trays made and removed: " << tries << ", swapped for a link out: " << swaps
              << ", named: " << named << '\n';

    // Bytes and modes are both compared, so even a changed permission on the private files would
    // show.
    EXPECT_EQ(prints_of(outside), outside_before);
    // Each message needs a swap behind it, but how many swaps fall within a tray's use depends on
    // timing, so no exact number can be asked for.
    EXPECT_LE(named, swaps.load());
    // What was moved aside was emptied through the open tray, and no link out is left in the folder.
    for (const QString& moved : QDir(data).entryList({"moved-*"}, QDir::Dirs))
        EXPECT_TRUE(QDir(data + '/' + moved).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << moved.toStdString();
    // The filter takes in hidden and system entries, so a link left behind is found even if it
    // leads nowhere.
    EXPECT_TRUE(QDir(data + "/docs")
                    .entryList({".view-*"}, QDir::AllEntries | QDir::Hidden | QDir::System)
                    .isEmpty());
}

} // namespace
} // namespace ksw::testing
