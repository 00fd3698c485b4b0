// The password prompts, rights and lock tests in front of guarded actions.
#include "shell/gates.h"

#include "data/marker_files.h"
#include "data/passwords.h"
#include "shell/dialogs.h"
#include "shell/edit_mode.h"

namespace ksw {
namespace {

// Fewer tries than `take_client_lock` makes for a change.
constexpr int lock_test_retries = 2;
// The length of the stored value tells a bare right from a password: with 1 or 2 characters
// `delete_gate` lets the user through, with 3 it asks.
constexpr int longest_right_without_password = 2;

// A right is held by having something stored in its field; a length of 0 means no right, and the
// user is told so.
bool has_right(App& app, const Row& user, const Text& right) {
    if (password_length(user, right) > 0)
        return true;
    tell_status(app, "You do not have permission to complete this function!");
    return false;
}

// The two kinds of notice differ only in the spelling of one word in the text.
void announce_grace(App& app, GraceNotice notice) {
    if (notice == GraceNotice::none)
        return;
    tell_status(app,
                QString("For your convenience, your Supervisor password %1 will remain active for 10 "
                        "minutes. \n\nPlease make sure that your computer is not left unattended during "
                        "this 'relaxed security' period.\n\nAfter this time period you will be required to "
                        "re-enter your password again if you request to perform an activity that requires "
                        "Supervisor approval.  ")
                    .arg(notice == GraceNotice::privilege ? "privilege" : "priviledge"));
}

} // namespace

// Opens a new cursor on each call, so moving it disturbs no other cursor, and a right changed
// since the last call is seen.
tables::Cursor logged_in_user(App& app) {
    tables::Cursor user = app.database.open(usesys::table);
    user.go(app.state.qm_recno);
    return user;
}

// Allows one try. Despite its wording, the notice ends nothing: the caller has to stop on false.
// Escape at the prompt gives blanks, which are checked like any other entry.
bool user_password_gate(App& app, const tables::Cursor& user, const Text& field) {
    const QString typed = passwordQ(app, "Please Enter Your Password Below");
    if (check_password_or_override(user, field, typed, app.office))
        return true;
    fox_alert1(app, "Invalid Password!  System Aborted");
    return false;
}

bool master_password_gate(App& app) {
    const QString typed =
        passwordQ(app, "Process Reserved For The Supervisor Only.", "Enter Your MASTER Password Below.");
    if (check_password(app.database.open(settings::table), settings::sec_chk, typed, app.office))
        return true;
    fox_alert1(app, "Invalid MASTER Password!", "Process Aborted!");
    return false;
}

bool master_password_gate_with_grace(App& app, GraceNotice notice) {
    // Returns before the counter is touched, so using the grace period does not prolong it.
    if (app.state.super_pass)
        return true;
    if (!master_password_gate(app))
        return false;
    announce_grace(app, notice);
    // The count starts from zero once the password has been accepted and the notice given. A
    // failed attempt changes neither the counter nor the flag.
    app.state.super_counter = 0;
    app.state.super_pass = true;
    return true;
}

bool is_highest_security(const App& app) {
    return has_marker(app.folder, marker::chklet);
}

// One cursor serves all three tests, so the right, its length and the password come from the same
// reading of the row.
bool delete_gate(App& app) {
    const tables::Cursor user = logged_in_user(app);
    return has_right(app, user, usesys::delete_cli) &&
           (password_length(user, usesys::delete_cli) <= longest_right_without_password ||
            user_password_gate(app, user, usesys::delete_cli));
}

// Below the highest level this passes before the right is looked at, so even a user without
// `money_info` gets through.
bool money_gate(App& app) {
    if (!is_highest_security(app))
        return true;
    const tables::Cursor user = logged_in_user(app);
    return has_right(app, user, usesys::money_info) && user_password_gate(app, user, usesys::money_info);
}

bool privilege_right_gate(App& app) {
    return has_right(app, logged_in_user(app), usesys::tab1passw);
}

bool privilege_password_gate(App& app) {
    return !is_highest_security(app) || v_password_form(app);
}

// `v_password_form` leaves its verdict in `brief_pass`, so one right answer also opens the fields
// asked for after it, until the flag is cleared.
bool privilege_field_gate(App& app) {
    return app.state.brief_pass || v_password_form(app);
}

// With no current client there is nothing to lock, and the test passes. Success also reads the
// client's other rows again, through `lock_current_client`. Any refusal gives the same warning,
// not just a lock held elsewhere.
bool lock_test(App& app, forms::Icon icon) {
    if (!app.tables.auto_.has_row() || lock_current_client(app, lock_test_retries))
        return true;
    tell_status(app,
                "You appear to have landed on a record that is being modified by another user.\n\n"
                "You may view the data but please do not attempt any changes to this record at this time.",
                icon);
    return false;
}

bool may_leave_client(App& app) {
    if (!app.state.edit_mode)
        return true;
    tell_status(app, "Please complete your edits before moving to another record!  ", forms::Icon::stop);
    return false;
}

} // namespace ksw
