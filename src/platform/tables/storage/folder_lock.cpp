// Waits by polling, since a wait in the operating system could not be given up when another desk hangs.
#include "platform/tables/storage/folder_lock.h"

#include "platform/tables/format/file_access.h"

#include <algorithm>
#include <thread>

namespace ksw::tables {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr ByteRange gate{0x7FFF'FFFE};
constexpr ByteRange room{0x7FFF'FFFF};

constexpr auto patience = 60s;
constexpr auto pass_duration = 5ms;
constexpr std::chrono::microseconds longest_pause = 1ms;
/// How long a waiter keeps the others behind it. Were that unlimited, a save that waits for a long report
/// would stop every desk from reading.
constexpr auto turn = 200ms;

bool poll(File& journal, ByteRange range, LockKind kind, Clock::time_point until) {
    for (auto pause = 50us; !journal.try_lock(range, kind); pause = std::min(pause * 2, longest_pause)) {
        if (Clock::now() > until)
            return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

struct InGate {
    File& journal;
    ~InGate() { journal.unlock(gate); }
};

} // namespace

bool FolderLock::take(File& journal, Intent intent) {
    const bool queued =
        intent == Intent::write || Clock::now() > pass_expires_ || !journal.try_lock(room, LockKind::shared);
    if (queued)
        queue_up(journal, intent == Intent::write ? LockKind::exclusive : LockKind::shared);
    journal_ = &journal;
    intent_ = intent;
    return queued;
}

void FolderLock::queue_up(File& journal, LockKind kind) {
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline && poll(journal, gate, kind, deadline)) {
        if (const InGate waiting{journal}; poll(journal, room, kind, Clock::now() + turn)) {
            pass_expires_ = Clock::now() + pass_duration;
            return;
        }
        std::this_thread::sleep_for(turn / 10);
    }
    throw InUse("Another user has kept " + utf8(journal.path().parent_path()) + " busy for too long.");
}

void FolderLock::release() noexcept {
    if (journal_)
        journal_->unlock(room);
    journal_ = nullptr;
}

} // namespace ksw::tables
