// The launchers of the older case-entry screens. Each returns when its screen has been closed.
#pragma once

#include "legacy/caseentry/older_screens.h"

namespace ksw {

/// The opening screen, which leads on to the first screen.
void openscrn(OlderScreens& older);
/// The first screen: it shows the client, moves between clients, finds, adds, edits and leads to the pages.
void kswmain(OlderScreens& older);

/// Puts a new client's five key fields and statute into the working copy, and stores nothing. False after
/// Cancel or for a client who is on file already; the three names are blank then.
bool nuclient(OlderScreens& older);
/// Makes the client who is found the current one, and loads it.
void findclin(OlderScreens& older);

/// Tells the user that others are working too, without waiting.
void upcount(App& app);
/// Asks for a row and a column of characters, and moves the page window there when it is open.
void chgwindow(App& app);

/// The editor of the client's doctors.
void doc_add(OlderScreens& older);
/// The editor of the client's defendants. Afterwards the main defendant is loaded as it is stored.
void def_add(OlderScreens& older);

} // namespace ksw
