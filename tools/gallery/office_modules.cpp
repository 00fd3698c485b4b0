// The older screens for users, contacts, telephone messages and letters.
#include "gallery/scenes.h"
#include "support/driver/driver.h"

namespace ksw::gallery {
namespace {

using testing::Driver;
using testing::Office;

// Shoots the older office screens by starting the program anew for each, with the screen's name as
// .run, so that no screen depends on how another was left. All the sessions share one Office, and
// the user added here is there for those that follow. show_users covers the screens that need a
// password or a printout; the rest need little more than a picture.
void show_users(Gallery& gallery, Office& office) {
    office.add_user("Ann Lee/Paralegal", "AL");
    for (const char* name : {"v_usesys", "usesys"}) {
        Driver user(office, {.run = name});
        user.give_password(Office::master_password);
        gallery.shoot(user);
        // Only a screen that has the Browse button goes on to the list and the printout; otherwise
        // the first picture is all.
        if (user.has("Browse")) {
            user.click("Browse");
            gallery.shoot(user);
            user.press(Qt::Key_Escape);
            user.click("Print");
            user.click("All Records");
            gallery.shoot(user);
            user.click("Print");
            // The printer belongs to this turn's Driver, so its jobs have to be kept before the
            // turn ends.
            gallery.keep_printed(user.printer);
        }
    }
    Driver away(office, {.run = "mylock"});
    gallery.shoot(away);
    away.click("Quit Program Entirely");
}

void show_office_modules(Gallery& gallery) {
    Office office;
    show_users(gallery, office);
    for (const char* name :
         {"getpass", "old_rolodex", "tele", "telecrit", "form_let", "mod_desc", "bodyedit", "envelope"}) {
        Driver user(office, {.run = name});
        gallery.shoot(user);
    }
    Driver user(office, {.run = "printlet"});
    gallery.shoot(user);
    user.click("Select Secondary Doctor");
    gallery.shoot(user);
}

const Scene scene{"office_modules", show_office_modules};

} // namespace
} // namespace ksw::gallery
