// The older screens for notes, money, labels, maintenance, tasks and reports, and their layouts.
#include "app/wiring.h"
#include "data/schema/auto.h"
#include "gallery/scenes.h"
#include "legacy/modules/tasks/reminder_code.h"
#include "support/driver/driver.h"

namespace ksw::gallery {
namespace {

// Opens the older screens by name from the wiring's table, all in one session on the sample
// client. The local show opens and shoots; closing is left to the code after it, since the screens
// are left by different buttons. Screens with a password, a second page or a file to choose are
// written out step by step. The second client and the reminder file that some of them use are put
// in place before the Driver starts.
void show_case_modules(Gallery& gallery) {
    testing::Office office;
    const QString sample = office.sample_client_id();
    // Nadia gets the sample client's own case number, so that two clients stand on one case.
    office.add_client("Okafor", "Nadia",
                      {{auto_::casenum, office.stored(sample, auto_::casenum)}, {auto_::age, 34}});
    // Writes the reminder code into the office folder; remsetup and ticklers both pick it below as
    // intake.rem.
    ReminderCode{
        "intake", "Interview Date", {{{3, "Order the police report"}, {14, "Request medical records"}}}}
        .write(office.folder);
    testing::Driver user(office);
    user.go_to_client(sample);
    const Wiring wiring = wire_everything();
    const auto show = [&](const char* name) {
        // at throws for a name that is not wired. The scene then ends there, and main reports the
        // error as a fault.
        user.open(wiring.by_name.at(name));
        gallery.shoot(user);
    };

    for (const char* name : {"medspecs", "expenses", "status", "userdef", "s_month"}) {
        show(name);
        user.click("Done");
    }
    for (const char* name : {"ndex", "criteria"}) {
        show(name);
        user.click("Cancel");
    }
    show("pasenger");
    user.press(Qt::Key_Escape);

    show("comments");
    user.click("Check Spelling");
    gallery.shoot(user);
    user.click("Cancel");
    user.click("Done");

    // Not opened through show, because the password prompt comes up first and the picture has to
    // wait until it is answered.
    user.open(wiring.by_name.at("offers"));
    user.give_password(testing::Office::password);
    gallery.shoot(user);
    user.click("DONE");

    show("final");
    // The second page is shot while it is being edited. Cancel ends the editing, and the way out
    // leads back over the first page.
    user.click("Next Page");
    user.click("Edit");
    gallery.shoot(user);
    user.click("Cancel");
    user.click("First Page");
    user.click("Exit");

    user.open(wiring.by_name.at("remsetup"));
    user.click("Create/Modify");
    user.pick_path(office.folder.filePath("intake.rem"));
    user.press(Qt::Key_Tab);
    gallery.shoot(user);
    user.click("Cancel");

    show("ticklers");
    user.click("Proceed");
    user.pick_path(office.folder.filePath("intake.rem"));
    user.press(Qt::Key_Return);
    user.answer("Process Completed");
    user.click("Cancel");

    for (const char* report : {"Summary Only", "Summary With Client's Name", "Detailed Report"}) {
        show("notepop");
        user.double_click_line(report);
        gallery.shoot(user);
        // Has to come before the P is typed, since blanking all fields afterwards would clear that
        // too.
        user.click("Blank All Fields");
        user.type("Send Report To Screen or Printer (S/P)", "P");
        user.click("Proceed");
    }
    gallery.keep_printed(user.printer);
    // Nothing follows this screen, so it is left open.
    show("expert");
}

const Scene scene{"modules_case", show_case_modules};

} // namespace
} // namespace ksw::gallery
