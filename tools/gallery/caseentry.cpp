// The older case-entry screens.
#include "legacy/caseentry/caseentry.h"

#include "gallery/scenes.h"
#include "legacy/caseentry/page_chain.h"
#include "support/driver/driver.h"

namespace ksw::gallery {
namespace {

// Walks one session through the older case-entry screens and shoots each window as it comes up.
// The session starts in openscrn, and the later screens are opened from the same session through
// older_launcher, so a screen has to be left by its own button before the next is opened.
void show_case_entry(Gallery& gallery) {
    testing::Office office;
    testing::Driver user(office, {.run = "openscrn"});
    gallery.shoot(user);
    user.click("Continue");
    gallery.shoot(user);
    for (const char* dialog : {"Add", "Find"}) {
        user.click(dialog);
        gallery.shoot(user);
        user.click("Cancel");
    }

    user.click("Next Page");
    user.open(older_launcher([](OlderScreens& older) { chgwindow(older.app); }));
    gallery.shoot(user);
    user.click("Cancel");
    // The steps and the window move together: each turn edits and shoots the page now showing
    // under the step's name, then moves on, so chgwindow has to stand at the first step when the
    // loop begins.
    for (const ChainStep& step : page_chain()) {
        user.click("Edit");
        gallery.shoot_as(user, step.name);
        user.click("Cancel");
        // Where Next Page is disabled there is no further page, and First Screen is the way out.
        user.click(user.enabled("Next Page") ? "Next Page" : "First Screen");
    }
    user.click("Exit");

    user.open(older_launcher(doc_add));
    gallery.shoot(user);
    user.click("Exit");
    user.open(older_launcher(def_add));
    user.click("Edit");
    gallery.shoot(user);
    user.click("steal_dat3");
    gallery.shoot(user);
}

const Scene scene{"caseentry", show_case_entry};

} // namespace
} // namespace ksw::gallery
