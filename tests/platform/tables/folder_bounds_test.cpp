// Files that a colleague who can write the shared folder has put in place of its own: a named pipe, which
// would hold up every desk that opened it, and a folder of tables or a file that is a link leading out of the
// data folder, where a desk's saves would land.
#include "platform/tables/fixture.h"

#include "platform/tables/format/file_access.h"

#include <atomic>
#include <future>
#include <map>
#include <set>
#include <thread>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace ksw::tables {
namespace {

namespace fs = std::filesystem;

/// Every file under the folder with its bytes, to show that nothing there was touched.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[utf8(fs::relative(entry.path(), folder))] = contents(entry.path());
    }
    return files;
}

#ifdef _WIN32
/// Wine's name for a path in the system beneath it; empty outside Wine.
std::string unix_name(const fs::path& path) {
    using UnixName = char* (*)(LPCWSTR);
    const auto convert = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    return convert ? convert(path.c_str()) : "";
}

/// Runs a program of the system beneath Wine, which splits the line into arguments as Windows does.
bool run_beneath_wine(std::string line) {
    STARTUPINFOA start{};
    start.cb = sizeof(start);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process))
        return false;
    WaitForSingleObject(process.hProcess, 10'000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool is_reparse_point(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}
#endif

/// A link to a folder, removed again without touching what it leads to: a symbolic link, or on Windows a
/// directory link, which Windows treats as a reparse point as it does a junction. Wine makes no reparse
/// point of its own, but shows a symbolic link of the system beneath as one, which is made through its ln.
struct FolderLink {
    FolderLink(const fs::path& target, const fs::path& link) : link(link) {
#ifdef _WIN32
        if (CreateSymbolicLinkW(link.c_str(), target.c_str(),
                                SYMBOLIC_LINK_FLAG_DIRECTORY |
                                    SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
            is_reparse_point(link))
            return;
        if (unix_name(link).empty()) {
            why_not = "CreateSymbolicLinkW failed with " + std::to_string(GetLastError());
            return;
        }
        beneath_wine =
            run_beneath_wine("/bin/ln -s \"" + unix_name(target) + "\" \"" + unix_name(link) + '"');
        // Wine's process may end before the one beneath it has made the link.
        for (int tries = 0; tries < 100 && !is_reparse_point(link); ++tries)
            Sleep(10);
        if (!is_reparse_point(link))
            why_not = "ln made no link that Wine shows as a reparse point";
#else
        std::error_code failure;
        fs::create_directory_symlink(target, link, failure);
        why_not = failure ? failure.message() : "";
#endif
    }
    /// Else the removal of the folder would follow it.
    ~FolderLink() {
#ifdef _WIN32
        if (beneath_wine)
            run_beneath_wine("/bin/rm -f \"" + unix_name(link) + '"');
        else
            RemoveDirectoryW(link.c_str());
#else
        std::error_code ignored;
        fs::remove(link, ignored);
#endif
    }
    FolderLink(const FolderLink&) = delete;
    FolderLink& operator=(const FolderLink&) = delete;

    fs::path link;
    std::string why_not;
    bool beneath_wine = false;
};

TEST_F(TablesTest, AFolderOfTablesThatLeadsOutOfTheDataFolderIsRefusedAndOneThatStaysInsideIsFollowed) {
    testing::TemporaryFolder outside;
    {
        // A table of another office, which no desk here may show or write as its own.
        Database elsewhere(outside.path);
        create_table(elsewhere, "people", people_fields, people_tags);
    }
    overwrite(outside.path / "letter.txt", "the outside's own");
    const auto outside_before = snapshot(outside.path);
    const FolderLink archive(outside.path, folder / "ksw_closed_files");
    if (!archive.why_not.empty())
        GTEST_SKIP() << "This system makes no links: " << archive.why_not;

    const std::string refused = "ksw_closed_files is a link to " + utf8(fs::canonical(outside.path)) +
                                ", outside the data folder; nothing is written there.";
    EXPECT_THAT(error_of([&] { me.open("ksw_closed_files/people"); }), HasSubstr(refused));
    EXPECT_THAT(error_of([&] { make("ksw_closed_files/people", {"Ann"}); }), HasSubstr(refused));
    EXPECT_THAT(error_of([&] { create_table(me, "ksw_closed_files/notes", people_fields); }),
                HasSubstr(refused));
    EXPECT_EQ(snapshot(outside.path), outside_before);

    // A file of the folder's own tables that is a link leading out is refused alike. Wine shows a link to a
    // file as the file itself, and removes what it leads to in its place, so this is for POSIX alone.
    make("people", {"Ann"});
#ifndef _WIN32
    fs::remove(folder / "people.cdx");
    fs::create_symlink(outside.path / "people.cdx", folder / "people.cdx");
    EXPECT_THAT(error_of([&] { Database(folder).open("people"); }),
                HasSubstr("people.cdx is a link to " + utf8(fs::canonical(outside.path / "people.cdx")) +
                          ", outside the data folder; nothing is written there."));
    EXPECT_EQ(snapshot(outside.path), outside_before);
#endif

    // A link that stays inside the data folder is followed.
    fs::create_directory(folder / "archive");
    const FolderLink inside(folder / "archive", folder / "closed");
    ASSERT_EQ(inside.why_not, "");
    make("closed/people", {"Bob"});
    EXPECT_TRUE(fs::exists(folder / "archive" / "people.dbf"));
    EXPECT_EQ(names(other.open("closed/people", "name")), "Bob");
    EXPECT_EQ(snapshot(outside.path), outside_before);
}

#ifndef _WIN32
/// The error that the action ends in. Should it wait on the named pipe, the pipe's other end is opened, so
/// that it goes on and the test fails rather than waiting for ever.
std::string error_in_good_time(const fs::path& pipe, const std::function<void()>& action) {
    auto done = std::async(std::launch::async, [&] { return error_of(action); });
    if (done.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "It waited on the named pipe " << pipe;
        while (done.wait_for(100ms) != std::future_status::ready) {
            if (const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
                ::close(writer);
        }
    }
    return done.get();
}

TEST_F(TablesTest, ATableSwappedForALinkOutWhileItIsOpenedIsNeverReadThroughIt) {
    testing::TemporaryFolder outside;
    {
        Database elsewhere(outside.path);
        bool made = false;
        create_table(elsewhere, "people", people_fields, people_tags, [&made](Record& row) {
            row.set_value("name", std::string("Secret"));
            row.set_value("id", std::string("1"));
            return !std::exchange(made, true);
        });
    }
    const auto outside_before = snapshot(outside.path);
    make("people", {"Ann"});
    fs::create_symlink(outside.path / "people.dbf", folder / "planted.dbf");
    // The table's file and the link trade places, each trade whole, until the reader is done.
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        constexpr unsigned exchange = 2; // RENAME_EXCHANGE
        while (!done)
            ::syscall(SYS_renameat2, AT_FDCWD, (folder / "people.dbf").c_str(), AT_FDCWD,
                      (folder / "planted.dbf").c_str(), exchange);
    });
    // Each open finds the table, or names the link or the swap; none reads the outside table, nor takes its
    // bytes for a damaged index of this folder's.
    std::set<std::string> faults;
    for (int tries = 0; tries < 2000; ++tries) {
        try {
            const std::string found = names(Database(folder).open("people", "name"));
            if (found != "Ann")
                faults.insert("read " + found);
        } catch (const Error& error) {
            const std::string text = error.what();
            if (text.find("people.dbf is a link to " + utf8(fs::canonical(outside.path / "people.dbf"))) ==
                    std::string::npos &&
                text.find("people.dbf was replaced while Kestrowe opened it") == std::string::npos)
                faults.insert(text);
        }
    }
    done = true;
    swapper.join();
    EXPECT_THAT(faults, ::testing::IsEmpty());
    EXPECT_EQ(snapshot(outside.path), outside_before);
}

TEST_F(TablesTest, ANamedPipeInPlaceOfAFileOfTheFolderIsNamedAtOnce) {
    make("people", {"Ann"});
    for (const char* name : {"tables.jnl", "people.dbf", "people.cdx", "people.fpt"}) {
        SCOPED_TRACE(name);
        const fs::path file = folder / name;
        fs::rename(file, folder / "kept");
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        EXPECT_EQ(error_in_good_time(file, [&] { Database(folder).open("people", "name"); }),
                  utf8(file) + " is not a regular file (a named pipe), so Kestrowe cannot use it; remove it, "
                               "and put back the file of that name from the backup.");
        EXPECT_THAT(error_in_good_time(file, [&] { require_regular_file(file); }),
                    HasSubstr("is not a regular file (a named pipe)"));
        fs::remove(file);
        fs::rename(folder / "kept", file);
        EXPECT_EQ(names(Database(folder).open("people", "name")), "Ann");
    }
    EXPECT_THAT(error_of([&] { require_regular_file(folder); }),
                HasSubstr("is not a regular file (a folder)"));
    EXPECT_EQ(error_of([&] { require_regular_file(folder / "people.dbf"); }), "no error");
    EXPECT_EQ(error_of([&] { require_regular_file(folder / "missing.ini"); }), "no error");
}
#endif

} // namespace
} // namespace ksw::tables
