// The gates before the screens of the Utilities menu.
#include "admin/admin.h"
#include "shell/dialogs.h"
#include "shell/gates.h"

namespace ksw {

// Puts a gate before each screen of the menu: a password gate that has to return true or, for
// re-indexing, two questions.
void workforce_setup(App& app) {
    if (master_password_gate(app))
        v_userinput(app);
}

void change_supervisor_password(App& app) {
    if (master_password_gate(app))
        v_superpass(app);
}

void user_definable_setup(App& app) {
    if (privilege_password_gate(app))
        v_status(app);
}

void reindex_databases(App& app) {
    // The screen opens only when both calls return false; a true from the first skips the second
    // question.
    if (!fox_noyes2(app, "Re-Indexing Requires Exclusive Use Of Files.",
                    "Are You Sure You Are The Only User?") &&
        !fox_noyes2(app, "Last Chance! Are You The Only Current User?"))
        v_ndex(app);
}

} // namespace ksw
