// Waits by polling, since a wait in the operating system could not be given up when another desk hangs.
#include "platform/tables/storage/folder_lock.h"

#include "platform/tables/format/file_access.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace ksw::tables {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr ByteRange gate{0x7FFF'FFFE};
constexpr ByteRange room{0x7FFF'FFFF};
constexpr ByteRange gate_and_room{gate.offset, 2};

constexpr auto patience = 60s;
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

ByteRange lock_folder(File& journal, Intent intent) {
    if (intent == Intent::glance && journal.try_lock(gate_and_room, LockKind::shared))
        return gate_and_room;
    const LockKind kind = intent == Intent::write ? LockKind::exclusive : LockKind::shared;
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline && poll(journal, gate, kind, deadline)) {
        if (const InGate waiting{journal}; poll(journal, room, kind, Clock::now() + turn))
            return room;
        std::this_thread::sleep_for(turn / 10);
    }
    throw InUse("Another user has kept " + utf8(journal.path().parent_path()) + " busy for too long.");
}

} // namespace ksw::tables
