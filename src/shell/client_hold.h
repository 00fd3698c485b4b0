// A screen beside the main one that changes the current client's rows holds the client as the main screen's
// edit mode does: from its first change, under the client's lock, so that two desks never type into one
// client at once and a colleague learns of it at once rather than at Save.
#pragma once

#include "platform/forms/edit_policy.h"
#include "shell/app.h"

namespace ksw {

/// Lives as long as its screen. A lock that it took goes with it, unless `own_rows` is a shared cursor and
/// the shared cursors still hold pending changes: the desk then keeps the lock until it leaves the client, or
/// until a later step screen closes with nothing pending any more. A lock that the desk held already, from
/// arriving at the client or from the main screen's edit mode, is never its to give back.
class ClientHold {
public:
    /// `own_rows`, if given, is read again with the client's rows when the lock is taken.
    explicit ClientHold(App& app, tables::Cursor* own_rows = nullptr);
    ~ClientHold();
    ClientHold(const ClientHold&) = delete;
    ClientHold& operator=(const ClientHold&) = delete;

    /// Before any change to the client's rows. False when another desk holds the client: the user has been
    /// told, and the change must not be made.
    [[nodiscard]] bool take();
    /// `policy`, whose boxes take the hold before each change, and then ask its own `before_change`.
    forms::EditPolicy policy(forms::EditPolicy policy = {});

private:
    App& app_;
    tables::Cursor* own_rows_;
    RecordNumber taken_ = 0;
};

} // namespace ksw
