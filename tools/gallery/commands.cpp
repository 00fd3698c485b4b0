// The list of office locations, and the menu's reports on the sample client.
#include "gallery/scenes.h"
#include "support/driver/driver.h"

namespace ksw::gallery {
namespace {

using namespace testing;

// Runs three reports from the menu, saying Yes to the printer each time, then opens the office
// locations behind the master password and shoots the list with a new name typed in. No client is
// selected first, so the reports run on the one the program starts with.
void show_commands(Gallery& gallery) {
    Office office;
    Driver user(office);
    for (const char* report : {"Print Client Portfolio / Indexing Report",
                               "Print 1 Page Case Summary For Currently Selected Client",
                               "Items Received / Exhibits Received Report"}) {
        user.menu({"Reports", report});
        user.answer("to the printer?", "Yes");
    }
    // One call after the loop is enough, since the jobs of all three reports gather in the same
    // printer.
    gallery.keep_printed(user.printer);

    user.menu({"Utilities", "Office Location Setup"});
    user.give_password(Office::master_password);
    user.press(Qt::CTRL | Qt::Key_Y);
    user.keys("Harbor Branch");
    gallery.shoot(user);
}

const Scene scene{"commands", show_commands};

} // namespace
} // namespace ksw::gallery
