// The older things-to-do reports: choosing one, and its criteria.
#include "data/client.h"
#include "data/schema/auto.h"
#include "data/schema/notes.h"
#include "legacy/modules/case_modules.h"
#include "legacy/modules/reports/task_criteria.h"
#include "platform/fields/code_page.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"
#include "shell/printing/printing.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

namespace {

// Asks for the criteria of a things-to-do report and runs it over the tasks that meet them.
// notepop() lets the user choose among three layouts first, while notecrit() goes straight to the
// first. The boxes write into one criteria object, which the client list also fills and the blank
// button resets. proceed() turns it into a view of the tasks and hands the rows, with the layout's
// name, to the printer or the preview.
class CriteriaScreen {
public:
    CriteriaScreen(App& app, QString layout) : app_(app), layout_(std::move(layout)) {}

    void run() {
        bind_flushleft(screen_);
        screen_.on_open([this] { screen_.focus("crit_start"); });
        const Item hint =
            label("Enter Data Only in \nthose Fields in which\nYou Wish To \nRESTRICT \nYour Report.")
                .centered();
        screen_.run(Column{Line{fields(), panel(hint, colors::notice)},
                           Buttons{button("&Proceed", [this] { proceed(); }),
                                   button("&Cancel", screen_.closer()).cancels(),
                                   button("&Blank All Fields", [this] { blank(); }).cancels(),
                                   button("B&rowse Clients", [this] { browse_clients(); })}});
    }

private:
    Item fields() {
        // Refers to the member and not to a copy, because the boxes are used after fields() has
        // returned. Entering End Date copies the start date into it, which saves typing for a
        // single day but also overwrites an end date given before.
        DateRange& days = criteria_.days;
        return Fields{
            {"Start Date", date(days.from).named("crit_start")},
            {"End Date", date(days.to).on_enter([&days] { days.to = days.from; })},
            {"Person", text(criteria_.crit_person, notes::person.width).upper()},
            {"Done Yet ?", letter(criteria_.crit_doneyet, "Y", "N")},
            {"Client Name", text(criteria_.crit_combo, notes::cal_combo.width).width(36).display_only()},
            {"Keyword or Phrase In Task Fields", text(criteria_.crit_word, 15).upper()},
            {"Send Report To Screen or Printer (S/P)", letter(crit_whereto_, "S", "P")}};
    }

    Box letter(QString& typed, const QString& one, const QString& other) {
        // The box is taken by reference, so the check sees what has been typed since; the two
        // letters are copied, being temporaries of the call. upper() lets a small "y" count as
        // "Y", and a blank is valid because it means no restriction.
        return text(typed, 1).upper().on_leave([this, &typed, one, other] {
            const bool valid = typed.trimmed().isEmpty() || typed == one || typed == other;
            if (!valid)
                fox_alert1(app_, QString("Valid Choices Are '%1' / '%2' or a Space").arg(one, other));
            return valid;
        });
    }

    void blank() {
        // Not a return to the opening state: the dates become empty instead of today's, so the
        // report is no longer limited by date. The client's key goes together with the name.
        criteria_ = {};
        crit_whereto_.clear();
        screen_.focus("crit_start");
    }

    /// However the list is closed, its highlighted client is the chosen one.
    void browse_clients() {
        // A clone, so that browsing does not move the application's own place in the case table.
        tables::Cursor clients = app_.tables.auto_.clone();
        pick_row(app_.ui, {"notecrit_clients", "Clients"}, clients,
                 {column("Last Name", auto_::clilname), column("First Name", auto_::clifname),
                  column("Middle Name", auto_::climname), column("Accident Date", auto_::accdate, 12),
                  column("Case Number", auto_::casenum, 12)});
        // With no client to take, the one chosen earlier stays.
        if (!clients.has_row())
            return;
        // Both must be set together: the view compares a task's client key where it has one, and
        // falls back on the name key only where that is blank.
        criteria_.crit_combo = from_code_page(name_key(clients));
        criteria_.client_id = clients[auto_::client_id];
    }

    void proceed() {
        tables::Cursor tasks = app_.database.open(notes::table);
        tasks.set_view(criteria_.view());
        const DateRange& days = criteria_.days;
        // Uses the same condition as the view, which limits the dates only when both ends are
        // valid. With just a start date, tasks of all dates are listed and the legend stays empty.
        const QString legend = days.from.isValid() && days.to.isValid() ? days.legend() : QString();
        const Report report{layout_, Rows::all(tasks), {{"date_range_legend", legend}}};
        // A blank destination is allowed and leads to the preview, just as "S" does.
        if (crit_whereto_ == "P")
            print_report(app_, report);
        else
            preview_report(app_, report);
        screen_.close();
    }

    App& app_;
    QString layout_;
    InModule module_{app_, "NOTECRIT", InModule::Menu::as_it_is};
    // Both ends start as today, so an untouched screen reports on today's tasks.
    OlderTaskCriteria criteria_{{app_.clock.today(), app_.clock.today()}};
    QString crit_whereto_ = "S";
    Screen screen_{app_.ui,
                   {.name = "notecrit", .title = "Enter Criteria For Report", .frame = Frame::no_close_box}};
};

} // namespace

void notepop(App& app) {
    const QStringList choices{"Summary Only", "Summary With Client's Name", "Detailed Report",
                              "Cancel - Do Not Print Report"};
    int whatreport = 1;
    Screen screen(app.ui,
                  {.name = "notepop", .title = "Select Which Report To Print", .frame = Frame::no_close_box});
    bind_flushleft(screen);
    screen.run(Column{heading("---  Things To Do  ---").centered(),
                      List(whatreport, choices, 40).lines(4).on_choose(screen.closer()).called("Reports")});
    // The last choice must stay the cancelling one. Of four choices, 1 to 3 pass the test and give
    // "Notes1" to "Notes3"; 4 is not below 4 and prints nothing.
    if (whatreport < choices.size())
        CriteriaScreen(app, QString("Notes%1").arg(whatreport)).run();
}

void notecrit(App& app) {
    CriteriaScreen(app, "Notes1").run();
}

} // namespace ksw
