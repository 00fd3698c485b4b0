// What the telephone screens share: the browser that keeps private messages out of sight, and the boxes.
#pragma once

#include "correspondence/browser/record_browser.h"
#include "data/schema/tele.h"

namespace ksw {

BrowserVariant telephone_variant(App& app, const forms::Window& window);
/// Before the screen is shown: goes to the user's first message of today, or says that there is none and
/// offers the older ones: those whose `callwasfor` agrees with the initials in its first `compared`
/// characters.
void start_on_own_messages(App& app, RecordBrowser& browser, int compared = tele::callwasfor.width);
/// The heading, the message's boxes and the person selector under its note.
forms::Item message_page(App& app, RecordBrowser& browser,
                         const QString& selector_note = "Selecting Name Here  >>\nWill Restrict Viewing\n"
                                                        "To Only That Person");

/// The telephone-message log. It is modeless, and greys the menu for as long as it is open.
void v_tele(App& app);

} // namespace ksw
