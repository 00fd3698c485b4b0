// The task screens, showing the same number of tasks in both offices.
#include "calendar/calendar.h"
#include "bench/screens.h"
#include "data/schema/auto.h"
#include "data/schema/notes.h"

namespace ksw::tools {
namespace {

using testing::Driver;
using testing::Office;

constexpr int runs = 21;
constexpr int tasks_shown = 20;

void add_task(Office& office, const QString& client_id, QDate due) {
    office.add_row({{notes::client_id, client_id},
                    {notes::cal_combo, "Measured, Client"},
                    {notes::notedate, due},
                    {notes::line, "Call the adjuster"}});
}

double open_tasks(Office& office) {
    const QString client = office.add_client("Measured", "Client");
    // Over the years, so that the whole office's tasks lie between them.
    for (int task = 0; task < tasks_shown; ++task)
        add_task(office, client, office.clock.today().addDays((task - 15) * 100));
    Driver user(office);
    user.go_to_client(client);
    return median_time(
        runs, [&] { user.open(v_notes_main_form); },
        [&](int run) {
            if (run > 0)
                user.click("Exit");
        });
}

/// A click on a day with the full-day view open, which looks up the client of each task.
double task_day(Office& office) {
    const QDate free_day(office.clock.today().year() + 5, 6, 10); // After every generated task.
    tables::Cursor clients = office.database.open(auto_::table, "comboname");
    for (int task = 0; task < 2 * tasks_shown; ++task) {
        clients.go_fraction(task / (2.0 * tasks_shown));
        add_task(office, clients[auto_::client_id], free_day.addDays(task % 2));
    }
    Driver user(office);
    user.open(v_all_notes_main_form);
    user.click_day(free_day.addDays(1));
    user.click("Show Full Day Detail View");
    int clicks = 0;
    return median_time(runs, [&] { user.click_day(free_day.addDays(clicks++ % 2)); });
}

void bench_calendar(const Offices& offices) {
    offices.compare("open_tasks", open_tasks);
    offices.compare("task_day", task_day);
}

const ScreenBench bench{"calendar", bench_calendar};

} // namespace
} // namespace ksw::tools
