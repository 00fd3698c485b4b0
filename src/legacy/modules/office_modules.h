// The launchers of the older screens for users, contacts, telephone messages and letters.
#pragma once

#include "legacy/caseentry/older_screens.h"

namespace ksw {

/// The users one at a time, each edited under its lock. Both ask for the master password.
void usesys_screen(App& app);
/// The same boxes, always open for typing, and without a lock.
void v_usesys(App& app);
/// Hands the run over to another user. A wrong password ends it.
void getpass_screen(App& app);
/// Returns only when the user's password has been given.
void mylock(App& app);

/// The current rolodex screen, over the contacts that the shared table's filter lets through.
void rolodex_screen(App& app);
void old_rolodex(App& app);
void tele_screen(App& app);
void telecrit(App& app);

void form_let_screen(App& app);
void printlet(OlderScreens& older);
void mod_desc(App& app);
/// Asks which letter, since none is current outside the letter screens.
void bodyedit(App& app);
void envelope(App& app);

} // namespace ksw
