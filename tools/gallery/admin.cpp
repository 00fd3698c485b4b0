// The setup screens and the technician's tools.
#include "admin/admin.h"

#include "gallery/scenes.h"
#include "support/driver/driver.h"

namespace ksw::gallery {
namespace {

// Drives a user through the setup screens and then the table tools, shooting a picture at the
// stages worth showing. Each scene has an office of its own, so what one changes does not reach
// the other. Within a scene the order of clicks matters, because each acts on the window that the
// one before left. The constants at the end tie both functions to the same group name.
void show_setup_screens(Gallery& gallery) {
    testing::Office office;
    office.add_user("Nora Fenwick/Paralegal", "NF", {.delete_cli = "", .money_info = ""});
    testing::Driver user(office);
    user.open(v_userinput);
    gallery.shoot(user);
    user.click("Go");
    gallery.shoot(user, "security");
    user.click("leave_security_panel");
    user.click("Exit");
    for (const auto screen : {v_superpass, v_getpass_setup, v_status, v_ndex}) {
        user.open(screen);
        gallery.shoot(user);
        user.click("Cancel");
    }
    for (const auto screen : {data_chk, testcolor}) {
        user.open(screen);
        gallery.shoot(user);
        user.close_window();
    }
}

void show_table_tools(Gallery& gallery) {
    testing::Office office;
    testing::Driver user(office);
    user.open(dbf_compare_form1);
    user.type("Table 1 Data Structure", office.folder.filePath("final.dbf"));
    user.type("Table 2 Data Structure", office.folder.filePath("expenses.dbf"));
    user.click("Compare Now");
    user.answer("Necessary Pause...");
    gallery.shoot(user);
    user.click("Exit");

    user.open(v_expert);
    // The code depends on the date, so it is worked out from the office's own clock.
    user.enter("Enter Password", user.app().office.access_code(office.clock.today()));
    gallery.shoot(user);
    user.click("Zap and Append");
    gallery.shoot(user);
    user.click("Exit");
    user.double_click_line("rolodex.dbf");
    gallery.shoot(user);
    user.click("OK");
    // The question comes up after OK and has to be answered before the next picture.
    user.answer("Permanent Changes", "Yes");
    gallery.shoot(user);
    user.click("Cancel");
    gallery.shoot(user);
}

const Scene setup{"admin", show_setup_screens};
const Scene table_tools{"admin", show_table_tools};

} // namespace
} // namespace ksw::gallery
