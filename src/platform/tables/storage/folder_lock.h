// The lock that keeps readers from half-made commits: two bytes of the journal, the gate and the room.
//
// A user passes the gate to enter the room, and waits for the room while holding the gate. So a writer is
// not kept out for ever by readers who overlap, nor anybody by a writer who comes straight back.
#pragma once

#include "platform/tables/file_system.h"

#include <chrono>

namespace ksw::tables {

enum class Intent { read, write };

class FolderLock {
public:
    /// Throws `InUse` when the folder stays busy for too long. Returns whether it passed the gate, which a
    /// writer always does, and a reader at least once in a pass's time.
    bool take(File& journal, Intent intent);
    void release() noexcept;

    bool held() const { return journal_ != nullptr; }
    bool held_to_write() const { return held() && intent_ == Intent::write; }

private:
    void queue_up(File& journal, LockKind kind);

    File* journal_ = nullptr;
    Intent intent_ = Intent::read;
    /// Until then a reader may skip the gate, which saves two calls on each move of a quick series.
    std::chrono::steady_clock::time_point pass_expires_;
};

} // namespace ksw::tables
