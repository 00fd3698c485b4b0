// The office's users, their rights, and the security level. Every change is stored at once.
#include "admin/admin.h"
#include "admin/password_boxes.h"
#include "data/keys.h"
#include "data/marker_files.h"
#include "data/schema/usesys.h"
#include "shell/dialogs.h"
#include "shell/gates.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

namespace {

Item explanations() {
    return Column{
        heading("Use this Module to Add / Modify User's Names and Password Privileges"),
        label("The below can be one the most important things that top management can do to protect the data "
              "in your law office.")
            .wrapped()
            .bold(),
        label("Assign Passwords to the appropriate people in your office to allow only certain previleged "
              "activities. A BLANK entry means that selected user DOES NOT have the ability to perform that "
              "specific act.")
            .wrapped(),
        note("Note: To avoid the complexity of a worker needing to remember multiple passwords, you CAN "
             "assign each person (their own) unique password that can be used for the different events shown "
             "below.   (This is recommended)"),
        panel(Column{Line{label("Sample Input:").bold(), gap(), "PR", gap(), "Paul Ridley/Paralegal",
                          spacer(), "W38F", "        ", "W38F", "        ", "W38F"}}),
        Line{Column{"Example:  Nora Fenwick/Legal Assistant", "--  Make sure to include the slash \"/\"  --"},
             spacer(), Column{label("Passwords").bold(), "-- Maximum of 4 chars."}, gap(8)}};
}

Item reminders() {
    return Column{label("Note:  Changes are Saved Immediately in this module.  Be careful & review input.")
                      .color(colors::alert),
                  note("Remember: A BLANK entry means that selected user DOES NOT have the ability to "
                       "perform that specific act."),
                  note("Supervisor: never give your password away. To avoid remembering several passwords, "
                       "enter yourself as a member of the staff, give yourself the supervisor's password and "
                       "enter it in all four password columns.")};
}

Item unguarded_at_medium_protection() {
    return group(
        "The following items will NOT require a password if you select Option #2",
        Columns{"Create Form Letters\nOffers & Demands\nFinal Disbursements\nModify Letter Descriptions",
                "Upload Letterhead Image\nUser Definable Screen Setup\nExport Form Letters\nImport Form "
                "Letters"});
}

class Users {
public:
    explicit Users(App& app) : app_(app), users_(app.tables.open(usesys::table)) {
        users_.go(app.state.qm_recno);
    }

    void run() {
        close_when_idle(app_, screen_, Milliseconds(1'600'000));
        screen_.run(overlay(user_list().enabled_when([this] { return level_.isEmpty(); }),
                            security_panel().visible_when([this] { return !level_.isEmpty(); })));
    }

private:
    Element user_list() {
        return Column{
            explanations(),
            Grid(users_, {edited_column("Users Initials", usesys::users_init),
                          edited_column("User / Job Description", usesys::usersname),
                          password_column(app_, "To Enter Prog.", usesys::enter_prog),
                          password_column(app_, "To Delete Client", usesys::delete_cli),
                          password_column(app_, "Money Matters", usesys::money_info),
                          password_column(app_, "Extra Security", usesys::tab1passw)})
                .lines(8)
                .stretch(),
            reminders(),
            Line{"Change the extent to which passwords are required...",
                 button("Go", [this] { show_level(); }), spacer(), button("Add", [this] { add(); }),
                 button("Delete", [this] { remove(); }).enabled_when([this] { return users_.has_row(); }),
                 button("Exit", screen_.closer())}};
    }

    Element security_panel() {
        const auto option = [this](const char* number, const char* text, bool highest) {
            return Line{label(number).bold(), text, spacer(),
                        button("Select", [this, highest] { set_level(highest); })};
        };
        return panel(Column{
            heading("Change the extent to which passwords are used!"),
            label("Kestrowe uses passwords to protect you and the law office from improper data being "
                  "entered into the system.")
                .wrapped(),
            label("Not everyone in a typical law office will share the same degree of access or protocol. "
                  "Therefore, the software comes configured with the strongest degree of security.")
                .wrapped(),
            "As you use the software, you will notice multiple requests for passwords in order to proceed.  ",
            label("You have the option to eliminate about 50% of those requests for passwords. Please note "
                  "that a number of password requests will remain in place for your own protection.")
                .wrapped(),
            "Make a selection below that best suits your current situation.  You may change this setting "
            "later if needed.",
            option("1.", "Give me the highest protection possible.", true),
            option("2.", "Give me medium protection. This will eliminate about 50% of password requests.",
                   false),
            Line{"Current state of security:", label([this] { return level_; }).bold().color(colors::alert)},
            unguarded_at_medium_protection(),
            Buttons{button("Exit", [this] { level_.clear(); }).named("leave_security_panel").on_escape()}});
    }

    void show_level() { level_ = is_highest_security(app_) ? "Highest Protection" : "Medium Protection"; }

    void set_level(bool highest) {
        set_marker(app_.folder, marker::chklet, highest);
        level_.clear();
    }

    void add() {
        tell_status(app_, "Go to last (empty) row in grid above and add new user information");
        const QString rec_id = new_key(app_.database, usesys::rec_id, app_.clock.now());
        users_.append();
        users_.set(usesys::rec_id, rec_id);
        if (commit_or_revert(app_.ui, users_))
            screen_.focus(usesys::users_init);
    }

    void remove() {
        // By row number, since a row made elsewhere may have no `rec_id`; the table is never packed.
        if (users_.record_number() == app_.state.qm_recno)
            return tell_status(
                app_, "For Your Own Protection, You may NOT delete your OWN record. Process Aborted!  ",
                Icon::stop);
        if (!ask_twice(app_, "Are You Sure You Want To DELETE selected User From Your Records?",
                       "Delete A User"))
            return;
        users_.remove();
        if (commit_or_revert(app_.ui, users_) && !users_.next())
            users_.last();
    }

    App& app_;
    tables::Cursor users_;
    QString level_; ///< Empty while the security panel is hidden.
    Screen screen_{app_.ui, {.name = "v_userinput", .size = {760, 540}, .frame = Frame::no_close_box}};
};

} // namespace

void v_userinput(App& app) {
    Users(app).run();
}

} // namespace ksw
