// The operating system's files, as the engine relies on them.
#include "platform/tables/file_system.h"
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

TEST_F(TablesTest, SystemLocksBelongToTheHandleAndChangeKindInPlace) {
    std::array<std::unique_ptr<File>, 3> handles;
    for (auto& handle : handles)
        handle = system_files().open(folder / "locks", OpenMode::create);
    constexpr ByteRange range{0x7FFF'FFF0, 2};
    enum Step { shared, exclusive, unlock, close };
    const struct {
        std::size_t handle;
        Step step;
        bool granted = true;
    } steps[] = {
        // One holder keeps out the others.
        {0, exclusive},
        {1, shared, false},
        {1, exclusive, false},
        // Asking again, then weakening in place.
        {0, exclusive},
        {0, shared},
        {1, shared},
        {2, exclusive, false},
        // A refused strengthening keeps the shared lock.
        {1, exclusive, false},
        {0, unlock},
        {2, exclusive, false},
        // Closing gives the locks back.
        {1, close},
        {2, exclusive},
        {0, shared, false},
        {2, close},
        {0, exclusive},
    };
    for (std::size_t number = 0; number < std::size(steps); ++number) {
        const auto& [handle, step, granted] = steps[number];
        if (step == unlock)
            handles.at(handle)->unlock(range);
        else if (step == close)
            handles.at(handle).reset();
        else
            EXPECT_EQ(
                handles.at(handle)->try_lock(range, step == shared ? LockKind::shared : LockKind::exclusive),
                granted)
                << "step " << number + 1;
    }
}

} // namespace
} // namespace ksw::tables
