// What the older screens on a client's notes and money have in common.
#pragma once

#include "platform/forms/screen.h"
#include "shell/session.h"

namespace ksw {

/// As `InModule`, except that `editing` is off afterwards even if it was on before.
InModule enter_module(App& app, const QString& whereami);

/// "Done" as a screen's only way out. When `store` is refused, the user may stay to try again or give up.
forms::Action store_and_close(App& app, forms::Screen& screen, std::function<bool()> store);

/// For screens that store each box of a cursor as it is left. They have no Cancel, so after a refusal the
/// user may undo the typing instead of waiting for a colleague's lock.
forms::EditPolicy stored_or_undone(App& app, forms::EditPolicy storing);

/// Stands on the client's row, a pending one if there is none. A row that had only the older link gets the
/// client's key, pending too, so that the current screens will find it.
void claim_linked_row(tables::Cursor& child, const Row& client);

} // namespace ksw
