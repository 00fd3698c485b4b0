// Setting reminder codes up, and applying one to the current client.
#include "data/client.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/notes.h"
#include "legacy/modules/case_modules.h"
#include "legacy/modules/tasks/reminder_code.h"
#include "platform/fields/code_page.h"
#include "platform/forms/kit.h"
#include "platform/forms/pickers.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Runs two screens over the `.rem` codes: one edits a code, the other turns a code into tasks for
// the current client. In the setup the boxes are bound to `code_`; leaving the name box loads the
// stored code into it, and Save writes it back. Applying a code reads it, asks who is responsible,
// appends the tasks to one cursor and commits them together. Both pick from `reminder_files`,
// which starts in the same data folder that codes are read from and written to.
FileRequest reminder_files(const App& app) {
    return {.title = "Get/Create Reminder",
            .folder = app.folder.path(),
            .filter = "Reminder codes (*.rem)",
            .prompt = "Get/Create Reminder",
            .button = "Open"};
}

class CodeSetup {
public:
    explicit CodeSetup(App& app) : app_(app) {}

    void run() {
        // The flag belongs to the application, not to this screen. Cleared here, it keeps the
        // boxes disabled until Create/Modify is pressed.
        app_.state.editing = false;
        const Box code = text(code_.mtickcode, ReminderCode::code_width)
                             .named("mtickcode")
                             .on_enter([this] { pick(); })
                             .on_leave([this] { app_.ui.run([this] { load(); }); });
        const auto activity = [this](int n) -> Items {
            // `n` counts from 1, like the places in the file's keys, while the array counts from
            // 0: row 4 is `activities.at(3)`.
            ReminderCode::Activity& line = code_.activities.at(n - 1);
            return {amount(line.mticknum, "999").named(QString("mticknum%1").arg(n)),
                    text(line.mticknote, notes::line.width).width(44).named(QString("mticknote%1").arg(n))};
        };
        const Item boxes =
            Column{Fields{{"Enter Name Of This Reminder Code", code, "( Do NOT use any spaces )"},
                          {"Calculate Dates From This Starting Date",
                           drop_down(code_.mtickstart, start_date_kinds()).width(16)}},
                   numbered_rows({"# of Days from\nStart Date", "Activity to be done on desired date."},
                                 static_cast<int>(code_.activities.size()), activity)}
                .enabled_when([this] { return app_.state.editing; });
        screen_.run(
            Column{heading("Tickler Code Setup").centered(), panel(boxes),
                   Buttons{button("Create/Modify", [this] { edit(); }), button("&Save", [this] { save(); }),
                           button("&Cancel", screen_.closer()).cancels()}});
        // Closing the screen also ends the editing, or the flag would stay set for the rest of the
        // application.
        app_.state.editing = false;
    }

private:
    void edit() {
        // The boxes are enabled by this flag, so it is set and the screen refreshed before the
        // name box can take the focus.
        app_.state.editing = true;
        screen_.refresh();
        screen_.focus("mtickcode");
    }

    void pick() {
        // A cancelled pick counts as an empty path and leaves the name blank. A picked name can be
        // longer than eight characters, so it is cut to the width of the box.
        const QString path = pick_file_or_new_name(app_.ui, reminder_files(app_)).value_or("");
        code_.mtickcode = reminder_code_of(path).left(ReminderCode::code_width);
    }

    /// A new code starts from the values last shown. So does a damaged one, which Save can then replace.
    void load() {
        // `read` returns or throws before anything is assigned, so `code_` is not left half
        // replaced. The values go into the same object that the boxes are bound to.
        if (const auto stored = ReminderCode::read(app_.folder, code_.mtickcode))
            code_ = *stored;
    }

    void save() {
        // The name becomes a file name in `write`, so it is checked first. Spaces around it pass,
        // because both the check and `write` trim them.
        if (is_reminder_code(code_.mtickcode))
            code_.write(app_.folder);
        else
            fox_alert1(app_, "Nothing Was Saved.  The Code Needs A Name",
                       "Of Letters Or Digits, Without Spaces.");
    }

    App& app_;
    ReminderCode code_;
    Screen screen_{app_.ui, {.name = "remsetup", .frame = Frame::no_close_box}};
};

void apply_a_code(App& app, const WorkingClient& working) {
    const QString path = pick_file(app.ui, reminder_files(app)).value_or("");
    // Just the name of the picked file counts. The code itself is read from the data folder, even
    // if the file was picked elsewhere.
    const auto code = ReminderCode::read(app.folder, reminder_code_of(path));
    if (!code) {
        fox_alert1(app, "Specified Tickler File Not Found.", "Please Check Selection!");
        return;
    }
    const QString person = fox_alertQ(app, "Who Do You Want To Be Responsible For",
                                      "These Tasks?  Use Initials For Uniformity.", 4)
                               .trimmed();
    const Row& client = working.row();
    const TaskOwner owner{client[auto_::client_id], from_code_page(name_key(client))};
    // The new rows stay pending in this cursor until the single commit below, so a refusal does
    // not store some of the tasks and leave out others.
    tables::Cursor tasks = app.database.open(notes::table);
    for (NewTask& task : code->tasks({client, *working.row_of(auto2::suit_date)}, app.clock.today())) {
        // An answer left blank gives the tasks to "STAFF", so no task is stored without a person.
        task.person = person.isEmpty() ? "STAFF" : person;
        // These tasks have no author, and their `original` is the due date.
        append_task(tasks, owner, task, {{}, task.due});
    }
    // No pending row means that `tasks` returned none. A blank start date does that, but so do
    // four blank notes, hence the "probable" in the message.
    if (!tasks.has_changes())
        fox_alert1(app, "No Ticklers Created.  Probable Cause:",
                   code->mtickstart + " Field In Client's File Is Blank");
    else if (done(app.ui, tasks.commit()))
        fox_alert1(app, "Process Completed...", "You May Enter Another Tickler Or Select Cancel");
}

} // namespace

void remsetup(App& app) {
    CodeSetup(app).run();
}

void ticklers(OlderScreens& older) {
    // Checked before the screen opens, since Proceed works on the client held in `older`.
    if (!has_client_or_tell(older))
        return;
    App& app = older.app;
    Screen screen(app.ui, {.name = "ticklers", .title = "- TICKLERS -", .frame = Frame::no_close_box});
    bind_flushleft(screen);
    // Proceed does not close the screen, so several codes can be applied to the same client one
    // after another.
    screen.run(Column{heading("Ticklers Are Routines That  Create Automatic Things To Do"),
                      panel(label("If You Want To Apply An Existing Tickler To The Client\n"
                                  "Currently On Your Screen:\n\n        Select PROCEED Below.")),
                      Buttons{button("&Proceed", [&] { apply_a_code(app, older.client); }),
                              button("&Cancel", screen.closer())}});
}

} // namespace ksw
