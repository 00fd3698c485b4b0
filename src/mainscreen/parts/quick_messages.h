// Quick messages. A writer fills the slot in the recipient's `usesys` row and then makes the recipient's flag
// file; this side only reads.
#pragma once

#include "shell/app.h"

namespace ksw {

/// Shows the user's message, and then empties the slot and removes the flag file.
void v_quick_msg(App& app);

/// Looks for the flag file every five seconds.
class MessagePoll {
public:
    explicit MessagePoll(App& app) : app_(app) { resume(); }
    MessagePoll(const MessagePoll&) = delete;
    MessagePoll& operator=(const MessagePoll&) = delete;

    /// A flag file that cannot be removed stops the poll until this is called, so that the user can work on.
    void resume();

private:
    void look();

    App& app_;
    Timer timer_;
    bool reading_ = false;
};

} // namespace ksw
