// Showing and printing a day's schedule.
#include "calendar/task_screen/full_day_view.h"

#include "data/new_rows.h"
#include "data/schema/catalog.h"
#include "data/schema/full_day_daily.h"
#include "data/schema/notes.h"
#include "platform/forms/kit.h"
#include "platform/tables/maintenance.h"
#include "shell/app.h"
#include "shell/printing/printing.h"

namespace ksw {

using namespace forms;

namespace {

// The table keeps a single row, the sheet printed last. It is created from the sheet's own
// structure when it does not exist yet, and a row is appended just when it is empty; otherwise the
// stored one is overwritten.
tables::Outcome keep_as_last_printed(tables::Database& database, const Row& sheet) {
    // Taken before the test for the table and held through the commit, so two desks printing at
    // once cannot both create the table or both append a first row.
    const auto writing = database.lock_for_writing();
    if (!database.exists(full_day_daily::table))
        tables::create_table(database, full_day_daily::table, sheet.structure());
    tables::Cursor stored = database.open(full_day_daily::table);
    if (!stored.has_row())
        stored.append();
    stored.copy_from(sheet);
    return stored.commit();
}

} // namespace

void notice_no_tasks(App& app) {
    notice(app.ui, "No Tasks For This Date!", std::chrono::seconds(2));
}

// Puts the schedule together and opens the panel. The day comes from the current task, so without
// one there is nothing to build.
void FullDayView::build() {
    if (!tasks_.current().has_row()) {
        // An open panel has to stop showing the previous schedule and says that the selected day
        // is empty. A closed one stays closed, and the notice is all the user sees.
        if (shown_) {
            day_ = selected_day_;
            schedule_ = "\r\n         No Appointments or Tasks Scheduled For Selected Day!";
        }
        return notice_no_tasks(app_);
    }
    // Held to the end of the method, so the tasks and client names of one schedule are read
    // without another desk writing in between.
    const auto reading = app_.database.lock_for_reading();
    day_ = tasks_.current()[notes::notedate];
    ClientLookup clients(app_.tables);
    // The lookup is handed over for the office's list, which spans many clients; the list of a
    // single client gets null.
    schedule_ = day_schedule(tasks_.tasks_on(day_), filter_, tasks_.is_for_office() ? &clients : nullptr);
    tasks_.go_to_day(day_);
    shown_ = true;
}

// Keeps the name as picked for the drop-down and an upper-case form for filtering, then rebuilds,
// since the schedule is finished text that does not follow the filter by itself.
void FullDayView::choose_person(const QString& person) {
    listed_person_ = person;
    filter_ = upper(person);
    build();
}

// Fills the sheet from what the panel shows, without reading the tasks again. It is stored first,
// and if that fails nothing is printed. The report holds a pointer to the local sheet, which lives
// until print_report() returns.
void FullDayView::print() {
    Record sheet(schema::table(full_day_daily::table).structure);
    // The C locale gives English day names whatever the desk's settings, as in "Monday  --  "
    // followed by the date.
    set_fields(sheet, {{full_day_daily::clientname, app_.state.comboname_display},
                       {full_day_daily::filterdate,
                        QLocale::c().toString(day_, u"dddd") + "  --  " + date_text(day_)},
                       {full_day_daily::filtername, filter_},
                       {full_day_daily::tasklist, schedule_}});
    if (!done(app_.ui, keep_as_last_printed(app_.database, sheet)))
        return;
    // Printed from this desk's own copy, so nobody has to wait while the printer dialog is open.
    print_report(app_,
                 {.layout = tasks_.is_for_office() ? "full_day_detail_all" : "full_day_detail",
                  .tables = {{"full_day_daily", &sheet}}},
                 {.dialog = true});
}

// Visible exactly when the two panels are not. A click may leave it in place, because build() does
// not open the panel on a day without tasks.
Item FullDayView::show_button(Condition enabled) {
    return button("Show Full Day Detail View", [this] { build(); })
        .icon("calendar")
        .enabled_when(std::move(enabled))
        .visible_when([this] { return !shown_; });
}

// The date and the filter are given as functions, so they follow each rebuild. Closing just clears
// `shown_`, which hides the filter panel too and brings the button back.
Item FullDayView::schedule_panel() {
    const Item top = Line{heading("Full Day Detail View"),
                          gap(),
                          label([this] { return date_text(day_); }).bold(),
                          gap(),
                          label([this] { return filter_; }).bold().named("filtername"),
                          spacer(),
                          icon_button("printer", "Print Index Report", [this] { print(); }),
                          button("Close Panel", [this] { shown_ = false; })};
    return panel(Column{
                     top,
                     memo(schedule_).fixed_pitch().read_only().named("schedule").called("Schedule").stretch(),
                     Line{label(" xxxx - appointment or task").color(colors::muted), gap(),
                          label(" oooo -  overlapping appt or task").color(colors::muted)}})
        .visible_when([this] { return shown_; })
        .stretch(6);
}

// Picking a name and "Show All" both go through choose_person(), which keeps the drop-down, the
// filter and the schedule in step.
Item FullDayView::filter_panel(const QStringList& persons) {
    return panel(Column{Line{label("Select Person Responsible").bold(), label("For Doing Tasks").bold()},
                        Line{drop_down({listed_person_, notes::person.width}, persons)
                                 .width(6)
                                 .called("Select Person Responsible")
                                 .on_pick([this] { choose_person(listed_person_); }),
                             "- OR -", button("Show All", [this] { choose_person(everyone); })},
                        note("Kestrowe is \"Client Centric\".  This means that for the most part, all data "
                             "Input is related to the currently selected CLIENT.")})
        .visible_when([this] { return shown_; });
}

} // namespace ksw
