// A colleague who can write the shared folder swaps the files that a job builds aside, and the journal's
// copy that `repair` keeps, for links and second names of files outside it, while the job runs: nothing
// outside changes, and what the desk refuses names the file.
#include "platform/tables/fixture.h"

#include "platform/tables/format/file_access.h"
#include "support/disk/outside_folder.h"

#ifndef _WIN32

#include <atomic>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace ksw::tables {
namespace {

namespace fs = std::filesystem;

/// Puts each name, over and over until stopped, as a link to `secret.txt` outside, a second name of
/// `victim.bin` outside, a file of its own, or nothing.
class Planter {
public:
    Planter(const testing::OutsideFolder& out, std::vector<fs::path> names)
        : thread_([this, &out, names = std::move(names)] {
              const fs::path secret = out.path() / "secret.txt", victim = out.path() / "victim.bin";
              // Bounded, should the other side never stop it.
              for (int turn = 0; !stop_ && turn < 5'000'000; ++turn) {
                  for (const fs::path& name : names) {
                      ::unlink(name.c_str());
                      if (turn % 4 == 0)
                          ::symlink(secret.c_str(), name.c_str());
                      else if (turn % 4 == 1)
                          ::link(victim.c_str(), name.c_str());
                      else if (turn % 4 == 2)
                          overwrite(name, "planted");
                      ++swaps_;
                  }
              }
          }) {}
    ~Planter() { stop(); }
    Planter(const Planter&) = delete;
    Planter& operator=(const Planter&) = delete;

    /// How many names were put in place.
    int stop() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        return swaps_;
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> swaps_{0};
    std::thread thread_;
};

bool can_link_across(const fs::path& from, const fs::path& to) {
    const bool linked = ::link(from.c_str(), to.c_str()) == 0;
    ::unlink(to.c_str());
    return linked;
}

TEST_F(TablesTest, AnIndexBuiltAsideAndSwappedForLinksOutLeavesTheOutsideAsItWasAndNamesWhatItFound) {
    make("people", {"Ann", "Bob", "Cy"});
    const testing::OutsideFolder out;
    if (!can_link_across(out.path() / "victim.bin", folder / "probe"))
        GTEST_SKIP()
            << "The data folder and the outside one are on different disks, so no hard link joins them.";
    const auto before = out.fingerprints();

    Planter planter(out, {folder / "people.cdx.tmp", folder / "people.keys.tmp"});
    constexpr int tries = 60;
    int refused = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const std::string error = error_of([&] { rebuild_tags(me, "people", people_tags); });
        if (error == "no error")
            continue;
        ++refused;
        EXPECT_THAT(error, HasSubstr("people."));
    }
    const int swaps = planter.stop();
    std::cout << "Index rebuilds tried: " << tries << ", refused: " << refused << ", names swapped: " << swaps
              << '\n';

    EXPECT_EQ(out.fingerprints(), before);
    EXPECT_FALSE(fs::is_symlink(folder / "people.cdx"));
    // A link swapped in after the swap's moment leaves its save unfinished, and named with its cure, which
    // is followed here as repair does.
    const std::string left = error_of([&] { rebuild_tags(me, "people", people_tags); });
    if (left != "no error") {
        EXPECT_THAT(left, HasSubstr("people.cdx.tmp through the symbolic link"));
        EXPECT_THAT(left, HasSubstr("run kestrowe-setup repair"));
        ASSERT_TRUE(set_aside_journal(me));
        rebuild_tags(me, "people", people_tags);
    }
    EXPECT_EQ(fs::hard_link_count(folder / "people.cdx"), 1U);
    EXPECT_THAT(verify(me, "people"), IsEmpty());
    EXPECT_EQ(names(me.open("people", "name")), "Ann Bob Cy");
}

TEST_F(TablesTest, AFileAsideThatIsALinkOrASecondNameOfAnOutsideFileIsRemovedAsItselfBeforeTheJob) {
    make("people", {"Ann", "Bob"});
    const testing::OutsideFolder out;
    const auto before = out.fingerprints();
    struct Planted {
        const char* kind;
        std::function<void(const fs::path&)> plant;
    };
    const std::vector<Planted> cases{
        {"a link to a file outside",
         [&](const fs::path& name) { fs::create_symlink(out.path() / "secret.txt", name); }},
        {"a link to a file outside that is not there yet",
         [&](const fs::path& name) { fs::create_symlink(out.path() / "newcopy", name); }},
        {"a second name of a file outside", [&](const fs::path& name) {
             if (::link((out.path() / "victim.bin").c_str(), name.c_str()) != 0)
                 fs::create_symlink(out.path() / "victim.bin", name);
         }}};
    for (const Planted& planted : cases) {
        planted.plant(folder / "people.cdx.tmp");
        rebuild_tags(me, "people", people_tags);
        EXPECT_EQ(out.fingerprints(), before) << planted.kind;
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "people.cdx.tmp"))) << planted.kind;
        EXPECT_EQ(fs::hard_link_count(folder / "people.cdx"), 1U) << planted.kind;
        EXPECT_THAT(verify(me, "people"), IsEmpty()) << planted.kind;
    }
}

} // namespace
} // namespace ksw::tables

#endif
