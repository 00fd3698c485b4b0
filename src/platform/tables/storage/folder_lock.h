// The lock that keeps readers from half-made commits: two bytes of the journal, the gate and the room.
//
// Everybody passes the gate to enter the room, and waits for the room while holding the gate. So a writer
// is not kept out for ever by readers who overlap, nor anybody by a writer who comes straight back.
#pragma once

#include "platform/tables/file_system.h"

namespace ksw::tables {

enum class Intent {
    glance, ///< One short read, which takes gate and room in a single call when both are free.
    read,
    write,
};

/// Returns the range to unlock afterwards. Throws `InUse` when the folder stays busy for too long.
ByteRange lock_folder(File& journal, Intent intent);

} // namespace ksw::tables
