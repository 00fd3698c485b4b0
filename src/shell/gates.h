// What stands between a user and a guarded action. A gate returns whether the action may go ahead, and has
// told the user itself when it may not. Each reads the stored passwords and rights afresh.
#pragma once

#include "platform/forms/messages.h"
#include "shell/app.h"

namespace ksw {

/// A cursor of one's own on the user's `usesys` row as it is stored now; on no row when that was deleted.
tables::Cursor logged_in_user(App& app);

/// Asks for the password in that field of the user's row; the override password serves too.
[[nodiscard]] bool user_password_gate(App& app, const tables::Cursor& user, const Text& field);

/// Always asks, and neither starts nor ends the supervisor's grace period.
[[nodiscard]] bool master_password_gate(App& app);

/// Whether the start of the grace period is announced, and in which spelling.
enum class GraceNotice { none, privilege, priviledge };
/// Asks only outside the grace period; the right password starts one.
[[nodiscard]] bool master_password_gate_with_grace(App& app, GraceNotice notice = GraceNotice::none);

/// Whether the office has chosen the highest security level.
bool is_highest_security(const App& app);
/// `delete_cli`: a right of one or two characters asks for nothing.
[[nodiscard]] bool delete_gate(App& app);
/// `money_info`, at the highest security level only.
[[nodiscard]] bool money_gate(App& app);
/// Refuses a user without the "Extra Security" right, at every level. It asks for no password.
[[nodiscard]] bool privilege_right_gate(App& app);
/// Asks for the "Extra Security" password, at the highest security level only.
[[nodiscard]] bool privilege_password_gate(App& app);
/// For a guarded field: asks for that password unless `brief_pass` still stands.
[[nodiscard]] bool privilege_field_gate(App& app);

/// Tries to lock the current client, and keeps the lock. When another user holds it, warns that the record
/// is only to be viewed.
bool lock_test(App& app, forms::Icon icon = forms::Icon::none);
/// In edit mode, says "Please complete your edits before moving to another record!  " and refuses.
[[nodiscard]] bool may_leave_client(App& app);

} // namespace ksw
