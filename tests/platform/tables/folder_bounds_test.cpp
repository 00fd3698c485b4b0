// Files that a colleague who can write the shared folder has put in place of its own: a named pipe, which
// would hold up every desk that opened it, and a folder of tables or a file that is a link leading out of the
// data folder, where a desk's saves would land.
#include "platform/tables/fixture.h"

#include "platform/tables/format/file_access.h"

#include <future>
#include <map>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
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

/// A link at `link` to the folder `target`: a symbolic link, or on Windows a directory link, which Windows
/// treats as a reparse point as it does a junction. Returns why not, where the system makes none.
std::string link_folder(const fs::path& target, const fs::path& link) {
#ifdef _WIN32
    if (!CreateSymbolicLinkW(link.c_str(), target.c_str(),
                             SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return "CreateSymbolicLinkW failed with " + std::to_string(GetLastError());
    const DWORD attributes = GetFileAttributesW(link.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return "CreateSymbolicLinkW made no reparse point";
    return {};
#else
    std::error_code failure;
    fs::create_directory_symlink(target, link, failure);
    return failure ? failure.message() : std::string();
#endif
}

TEST_F(TablesTest, AFolderOfTablesThatLeadsOutOfTheDataFolderIsRefusedAndOneThatStaysInsideIsFollowed) {
    testing::TemporaryFolder outside;
    {
        // A table of another office, which no desk here may show or write as its own.
        Database elsewhere(outside.path);
        create_table(elsewhere, "people", people_fields, people_tags);
    }
    overwrite(outside.path / "letter.txt", "the outside's own");
    const auto outside_before = snapshot(outside.path);
    if (const std::string why = link_folder(outside.path, folder / "ksw_closed_files"); !why.empty())
        GTEST_SKIP() << "This system makes no links: " << why;

    const std::string refused = "ksw_closed_files is a link to " + utf8(fs::canonical(outside.path)) +
                                ", outside the data folder; nothing is written there.";
    EXPECT_THAT(error_of([&] { me.open("ksw_closed_files/people"); }), HasSubstr(refused));
    EXPECT_THAT(error_of([&] { make("ksw_closed_files/people", {"Ann"}); }), HasSubstr(refused));
    EXPECT_THAT(error_of([&] { create_table(me, "ksw_closed_files/notes", people_fields); }),
                HasSubstr(refused));
    EXPECT_EQ(snapshot(outside.path), outside_before);

    // A file of the folder's own tables that is a link leading out is refused alike.
    make("people", {"Ann"});
    fs::remove(folder / "people.cdx");
    ASSERT_EQ(link_folder(outside.path / "people.cdx", folder / "people.cdx").empty(), true);
    EXPECT_THAT(error_of([&] { Database(folder).open("people"); }),
                HasSubstr("people.cdx is a link to " + utf8(fs::canonical(outside.path / "people.cdx"))));
    EXPECT_EQ(snapshot(outside.path), outside_before);
    fs::remove(folder / "people.cdx");

    // A link that stays inside the data folder is followed.
    fs::remove(folder / "ksw_closed_files");
    fs::create_directory(folder / "archive");
    ASSERT_EQ(link_folder(folder / "archive", folder / "ksw_closed_files"), "");
    make("ksw_closed_files/people", {"Bob"});
    EXPECT_TRUE(fs::exists(folder / "archive" / "people.dbf"));
    EXPECT_EQ(names(other.open("ksw_closed_files/people", "name")), "Bob");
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
