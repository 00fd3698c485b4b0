// The reminder at start-up: carries overdue tasks over, and shows what is due today.
#include "calendar/calendar.h"
#include "calendar/tasks/task_views.h"
#include "calendar/tasks/upkeep.h"
#include "data/schema/notes.h"
#include "platform/forms/kit.h"
#include "platform/tables/maintenance.h"
#include "shell/dialogs.h"
#include "shell/printing/printing.h"

namespace ksw {
namespace {

using namespace forms;
using namespace std::chrono_literals;

// Shows a modal screen and, a second later, carries overdue tasks over, copies today's tasks into
// memory and previews the user's open ones, or the whole office's when the user has none. Both
// previews filter due_today_, which check() has filled, so view_all() calls check() first. The
// flags checked_ and viewed_all_ let each of the two do its work once. Unless View All has been
// reached, the screen closes by itself after 90 seconds.
class Reminder {
public:
    explicit Reminder(App& app)
        : app_(app), screen_(app.ui, {"v_chk_notes", "Things To Do - Specifically For You"}) {}

    void run() {
        // The delay lets the screen appear with its "One Moment Please" heading before the work
        // begins.
        screen_.after(1s, [this] { check(); });
        screen_.after(90s, [this] {
            if (!viewed_all_)
                screen_.close();
        });
        screen_.run(Column{
            sized(Column{heading("Checking Database... One Moment Please!").visible_when([this] {
                      return !checked_;
                  })},
                  420, 24),
            label("System will first try to locate tasks specific to YOU.  If desired, you may also VIEW ALL "
                  "to see tasks from a total OFFICE perspective.")
                .wrapped(),
            gap(),
            Buttons{
                button([this] { return checked_ ? "Proceed to Main Program" : "Cancel"; }, screen_.closer())
                    .on_escape(),
                button("View All", [this] { view_all(); }).visible_when([this] { return !viewed_all_; })}});
    }

private:
    void check() {
        // Set before the work, so that a second call, from the timer or from View All, returns at
        // once even while the first is still busy.
        if (std::exchange(checked_, true))
            return;
        // Even when the carry-over fails, today's own tasks are worth showing.
        app_.ui.run(
            [this] { tell_if_refused(app_.ui, carry_over_all_tasks(app_.database, app_.clock.today())); });
        // Read after the carry-over, so that the copy holds the tasks as that step left them.
        copy_todays_tasks();
        if (preview_open_tasks(app_.state.comp_user))
            return;
        tell_status(app_,
                    "No Activities Found for You on this Date\n\nWe will now display the activities for your "
                    "entire office.  ",
                    Icon::none);
        view_all();
    }

    /// The previews come from memory, so two users who share an install folder never see each other's copy.
    void copy_todays_tasks() {
        const QDate today = app_.clock.today();
        tasks_.set_view(tasks_due({today, today}));
        for (const Row& task : tasks_)
            due_today_.push_back(Record::copy_of(task));
        // A separate action, so that a failure to write tempnotes does not stop the previews,
        // which use due_today_.
        app_.ui.run([this] {
            tables::Database desk(app_.workstation.install_folder().filesystemAbsolutePath());
            // The lock needs a name to last until the copy is done; a temporary would release it
            // at once.
            const auto writing = desk.lock_for_writing();
            tables::copy_rows(tasks_, desk, "tempnotes");
        });
    }

    void view_all() {
        // A click within the first second comes before the timer. If check() then finds nothing
        // for the user, it calls view_all() itself, and the test below stops this outer call from
        // showing the office's tasks twice.
        check();
        if (!screen_.isVisible() || std::exchange(viewed_all_, true))
            return;
        if (!preview_open_tasks({}))
            tell_status(app_, "No Activities Found for Anyone on this Date", Icon::none);
    }

    /// False when there are none.
    bool preview_open_tasks(const QString& initials) {
        std::vector<Record> open;
        // Finished tasks are left out, so a user whose tasks for today are all done counts as
        // having none.
        std::copy_if(due_today_.begin(), due_today_.end(), std::back_inserter(open),
                     [&](const Row& task) { return !task[notes::doneyet] && is_task_for(task, initials); });
        if (open.empty())
            return false;
        preview_report(app_, {"v_notes3",
                              Rows::of("notes", tasks_.structure(), std::move(open)),
                              {{"date_range_legend", "Due " + date_text(app_.clock.today())}}});
        return true;
    }

    App& app_;
    // Initialized from app_, which must therefore stay declared before it.
    tables::Cursor tasks_ = app_.database.open(notes::table);
    std::vector<Record> due_today_;
    bool checked_ = false, viewed_all_ = false;
    Screen screen_;
};

} // namespace

void v_chk_notes(App& app) {
    Reminder(app).run();
}

} // namespace ksw
