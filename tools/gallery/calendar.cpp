// The screens and layouts of Things To Do.
#include "calendar/calendar.h"
#include "calendar/tasks/task_times.h"
#include "data/schema/auto.h"
#include "data/schema/notes.h"
#include "data/standard_values.h"
#include "gallery/scenes.h"
#include "support/driver/driver.h"

namespace ksw::gallery {
namespace {

using testing::Driver;
using testing::Office;

// Pictures the task screens of one invented client whose tasks lie around the office's today.
// show_calendar adds that client, brings the driver to it, and passes the same driver through the
// task screens, the wizard and the reports. Screens are shot as they appear, while printed pages
// gather in the driver's printer and are kept after the last step.
constexpr auto to_printer = "Click Here To Send Report To The Printer";

// Dates count from the office's clock, so the tasks stay past, due or coming whatever day it
// shows. The returned id ties the tasks to the client and lets the driver find it.
QString add_busy_client(Office& office) {
    const QDate today = office.clock.today();
    QString id = office.add_client("Okafor", "Nadia",
                                   {{auto_::accdate, today.addDays(-695)},
                                    {auto_::statute, today.addDays(5)},
                                    {auto_::case_type, "Auto Accident"}});
    // The sign of days also settles whether a task is done: -6 is marked done, while 0 and later
    // stay open.
    const auto add = [&](int days, const char* line, const char* begin = "", const char* end = "",
                         const char* comment = "") {
        office.add_row({{notes::client_id, id},
                        {notes::cal_combo, "Okafor, Nadia"},
                        {notes::notedate, today.addDays(days)},
                        {notes::line, line},
                        {notes::begin, begin},
                        {notes::end, end},
                        {notes::extra1, Military_Time(begin)},
                        {notes::person, "OM"},
                        {notes::who_input, "OM"},
                        {notes::original, today.addDays(-20)},
                        {notes::doneyet, days < 0},
                        {notes::com[1], comment}});
    };
    add(-6, "Order the police report");
    add(0, "Request medical records");
    add(0, "Deposition of the other driver", "07:30am", "09:00am", "Second floor; bring the photographs");
    add(0, "Call the adjuster", "07:30am");
    add(2, statute_task);
    // This falls on the client's statute date, today plus 5; the task before it comes three days
    // earlier.
    add(5, statute_task);
    return id;
}

void task_screens(Gallery& gallery, Driver& user) {
    for (const auto screen : {v_notes_main_form, v_all_notes_main_form}) {
        user.open(screen);
        gallery.shoot(user);
        user.click("Show Full Day Detail View");
        user.type(notes::com[2], "Ask for the bills too");
        gallery.shoot(user, "full_day");
        user.click("Print Index Report");
        user.click("Close Panel");
        user.click("Cancel");
        user.click("ticklers");
        user.double_click_line("Opening a new file");
        user.answer("Do you want to use the DATE", "Yes");
        gallery.shoot(user, "tickler");
        user.click("Cancel Operation");
        user.click("Exit");
    }
}

void wizard(Gallery& gallery, Driver& user) {
    user.open(v_tickler_wizard_form);
    int page = 0;
    // Each page is shot before the click that leaves it, so the four clicks give pictures 1 to 4,
    // and the fifth is shot by name below.
    for (const char* next : {"Yes", "Save & Proceed To Automatic Tickler Setup", "Yes", "Yes"}) {
        gallery.shoot(user, QString::number(++page));
        user.click(next);
    }
    // The report is taken as the file opened last, so this must come before anything else is
    // opened.
    gallery.keep(user.desktop.opened.last(), "tickler_report.pdf");
    user.click("Proceed To Setup");
    user.click_line("Opening a new file");
    gallery.shoot(user, "5");
    user.click("Exit");
}

void reports(Gallery& gallery, Driver& user) {
    // The criteria are opened afresh for each layout. A week either way takes in the client's
    // tasks, which run from 6 days ago to 5 days ahead.
    for (const char* layout :
         {"Print Summary Report", "Print Report Including Client's Name", "Print Detailed Report"}) {
        user.menu({"Reports", "Things To Do Reports / Calendar"});
        user.click("From: a week earlier");
        user.click("To: a week later");
        user.click(layout);
        gallery.shoot(user);
        user.click(to_printer);
    }
    // The clicks lead from the opened screen to the one worth showing; an empty list shoots it as
    // it opens.
    const std::vector<std::pair<void (*)(App&), QStringList>> screens{
        {v_statutecriteria, {"To: a week later", to_printer}},
        {v_chk4dupestats, {"Proceed with Report"}},
        {v_del_orphan_notes, {"Proceed with Scan"}},
        {thingstodocriteria, {}},
        {notes_main_form, {}}};
    for (const auto& [screen, clicks] : screens) {
        user.open(screen);
        for (const QString& click : clicks)
            user.click(click);
        gallery.shoot(user);
        user.click("Exit");
    }
    user.open(v_chk_notes);
    gallery.shoot(user);
    user.click("Cancel");
}

void show_calendar(Gallery& gallery) {
    Office office;
    const QString client = add_busy_client(office);
    Driver user(office);
    user.go_to_client(client);
    task_screens(gallery, user);
    wizard(gallery, user);
    reports(gallery, user);
    gallery.keep_printed(user.printer);
}

const Scene scene{"calendar", show_calendar};

} // namespace
} // namespace ksw::gallery
