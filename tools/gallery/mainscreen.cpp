// The main screen in each of its states, and the windows that belong to it.
#include "data/sample/generator.h"
#include "data/schema/auto.h"
#include "data/schema/usesys.h"
#include "gallery/scenes.h"
#include "mainscreen/find/find_form.h"
#include "support/driver/driver.h"

namespace ksw::gallery {
namespace {

using namespace std::chrono_literals;
using testing::Driver;
using testing::Office;

// Takes the main screen through its states and shoots each under a name that begins with
// v_mainscr, because the window's own name could not tell them apart. show_panels and show_find
// take over the running session and close what they open, so that show_main_screen can go on from
// the main screen. The clients are added before the Driver starts, and the switch to the archive
// data comes at the very end.
void show_panels(Gallery& gallery, Driver& user) {
    // A bookmark is set first so that the list shot next has an entry.
    user.click("Sets a bookmark for current client.");
    user.answer("Bookmark has been set");
    user.click("Pops up list of currently stored bookmarks.");
    gallery.shoot_as(user, "v_mainscr-bookmarks");
    user.click("Close This Panel");
    user.click("More Tab Choices");
    gallery.shoot_as(user, "v_mainscr-more_tabs");
    user.click("Close This Panel");
    user.click("Things To Do");
    gallery.shoot_as(user, "v_mainscr-task_chooser");
    user.click("close_task_chooser");
}

void show_find(Gallery& gallery, Driver& user) {
    user.click("Find");
    gallery.shoot(user);
    user.tab("By Witness");
    // The tabs belong to one window, so the page name keeps this picture from replacing the plain
    // one above.
    gallery.shoot(user, "witness");
    user.tab("By Defendant");
    gallery.shoot(user, "defendant");
    user.type("Enter Defendant Name", "A");
    user.click("find_12");
    gallery.shoot(user);
    user.close_window();
    // Closing the result list brings up this message, which has to be answered before Find can be
    // clicked again.
    user.answer("Name Found");
    user.click("Find");
    user.tab("Client Info 2");
    gallery.shoot(user, "client_2");
    // The accident date that show_main_screen gives to Wilhelmina, 1 April 2008, so the search has
    // a client to find.
    user.type("Accident Date", "04/01/2008");
    user.click("find_8");
    gallery.shoot(user);
    user.close_window();
    user.open(v_find_form_4pass);
    gallery.shoot(user);
    user.click("Cancel");
}

void show_main_screen(Gallery& gallery) {
    Office office;
    // Runs on the office's clock and not the machine's, so that the generated cases suit the day
    // the program believes it is.
    generate_clients(office.database, 200, office.clock.today());
    // The values are set for the picture v_mainscr-indicators, taken when this client is selected
    // further down.
    const QString passenger = office.add_client("Montgomery-Whit", "Wilhelmina",
                                                {{auto_::climname, "Margaret"},
                                                 {auto_::accdate, QDate(2008, 4, 1)},
                                                 {auto_::statute, QDate(2010, 3, 30)},
                                                 {auto_::status, "Negotiat"},
                                                 {auto_::posincar, "Passenger"},
                                                 {auto_::case_type, "Slip & Fall | Work Comp"}});
    const QString work_comp = office.add_client("Okafor", "Daniel", {{auto_::casenum, "10W0002"}});
    Driver user(office);
    // Taken before the first wait, so it shows the screen as the program comes up.
    gallery.shoot_as(user, "v_mainscr");
    user.wait(15s);
    user.go_to_client(office.sample_client_id());
    user.click("Quick Summary");
    gallery.shoot_as(user, "v_mainscr-sample");
    show_panels(gallery, user);

    user.go_to_client(passenger);
    user.wait(1500ms);
    gallery.shoot_as(user, "v_mainscr-indicators");
    user.click("Add New Client");
    user.answer("ADD A New Client", "Yes");
    gallery.shoot_as(user, "v_mainscr-adding");
    user.click("Cancel");
    user.go_to_client(work_comp);
    gallery.shoot_as(user, "v_mainscr-work_comp");
    show_find(gallery, user);

    // The message is put straight into the usesys table, without going through a screen. It is
    // committed before the marker is set, so that whoever notices the marker finds the text
    // already there.
    tables::Cursor slot = office.database.open(usesys::table);
    set_fields(slot, {{usesys::msg_from, "Dana Reyes/Paralegal"},
                      {usesys::message, "The adjuster is on line 2 about the Okafor demand."}});
    (void)slot.commit();
    office.set_marker(user.app().state.qm_filename);
    // The office's message shows up only once time has passed after the marker was set, so the
    // picture has to wait.
    user.wait(5s);
    gallery.shoot(user);
    user.click("Exit");

    // Stands last because the session works on the archive data from here on. Closing the find
    // window brings up a message, and the main screen can be shot only after that is answered.
    user.click("Find");
    user.click("Switch To ARCHIVE DATA FILES");
    user.close_window();
    user.answer("a valid record was not found");
    gallery.shoot_as(user, "v_mainscr-archive");
}

const Scene scene{"mainscreen", show_main_screen};

} // namespace
} // namespace ksw::gallery
