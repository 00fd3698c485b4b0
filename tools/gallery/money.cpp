// The four money steps.
#include "money/money.h"

#include "gallery/scenes.h"
#include "support/driver/driver.h"

namespace ksw::gallery {
namespace {

// Opens the money screens one after another in a single session and shoots them. The four in the
// loop are each left by Exit so that the next can open; v_final comes last, on its own, because it
// has a second page.
void show_money_screens(Gallery& gallery) {
    testing::Office office;
    testing::Driver user(office);
    for (const auto screen : {v_medspec2, v_medspec_pass, v_add_expenses, v_offers}) {
        user.open(screen);
        gallery.shoot(user);
        user.click("Exit");
    }
    user.open(v_final);
    gallery.shoot(user);
    user.click("Next Page");
    gallery.shoot(user);
}

const Scene scene{"money", show_money_screens};

} // namespace
} // namespace ksw::gallery
