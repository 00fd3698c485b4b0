// The two older users screens: one page of boxes, under two bars of buttons.
#include "data/schema/usesys.h"
#include "admin/password_boxes.h"
#include "correspondence/browser/record_browser.h"
#include "data/schema/catalog.h"
#include "legacy/modules/office_modules.h"
#include "legacy/modules/wizard/wizard.h"
#include "shell/gates.h"

#include <QScopeGuard>

namespace ksw {

using namespace forms;

namespace {

// Edits the users table in two screens that share one page of boxes and stand behind the master
// password gate. `usesys_screen` leaves the work on rows to a `RecordBrowser` and gives it hooks
// for hashing, deleting and errors, while `UnlockedUsers` drives a cursor of its own. Both use
// `hash_typed_passwords` when saving. In `UnlockedUsers` the cursor's pending changes decide
// whether there is something to store or lose; `isediting_` governs just which buttons can be
// used.
constexpr auto title = "Password Assignments By Supervisor";

Item user_page() {
    const auto password = [](const char* caption, const Text& field, const char* remark) {
        return Items{caption, password_box(field), label(remark).color(colors::muted)};
    };
    return Column{
        Line{picture(":/pictures/padlock_closed.svg", {28, 28}), heading(title)},
        panel(Fields{{"User's Initials", text(usesys::users_init).mask("!!!").width(6)},
                     {"User's Name", text(usesys::usersname)},
                     password("Password To Enter Program", usesys::enter_prog, "Always Required"),
                     password("Password To Delete Client", usesys::delete_cli, "If Blank, Not Required"),
                     password("Password For Money Matters", usesys::money_info, "If Blank, Not Required")})};
}

std::vector<GridColumn> columns_without_passwords() {
    constexpr int widest = 24;
    std::vector<GridColumn> columns;
    for (const Field& field : schema::table(usesys::table).fields) {
        const QString name = QString::fromUtf8(field.stored_name());
        // Secret fields stay out of the Locate list. The width is at least that of the heading and
        // at most 24: a field of 3 under a name of 10 letters gets 10, a field of 40 gets 24.
        // `std::clamp` needs its lower bound not above the upper, so a listed field's name may not
        // be longer than 24.
        if (!schema::is_secret(field))
            columns.push_back(column(name, field, std::clamp<int>(field.width, name.size(), widest)));
    }
    return columns;
}

bool confirm_delete(App& app) {
    return fox_alert(app, "Delete selected record?");
}

/// Its boxes are bound to the row itself, so the typing is pending there whether or not Edit was pressed.
class UnlockedUsers {
public:
    explicit UnlockedUsers(App& app) : app_(app), users_(app.database.open(usesys::table)) {}

    void run() { screen_.run(Column{user_page(), separator(), buttons()}); }

private:
    Item buttons() {
        const Condition browsing = [this] { return !isediting_; };
        const Condition on_row = [this] { return users_.has_row(); };
        const Condition browsing_row = [this] { return !isediting_ && users_.has_row(); };
        // Save has no condition, because typing can be pending without Edit. Previous and Next
        // fall back to the first and last row, so a step past either end still finishes on a user.
        // Delete and Cancel take turns: the one shows while browsing, the other while editing. The
        // steps that move to another row or close the screen go through `leaving_row`.
        return Buttons{
            step("&Add", "Add a new record.", leaving_row([this] { add(); })).enabled_when(browsing),
            step("Save", "Save Current Changes", [this] { save(); }),
            step("&Previous", "Previous Record",
                 leaving_row([this] { users_.previous() || users_.first(); })),
            step("&Next", "Next Record", leaving_row([this] { users_.next() || users_.last(); })),
            step("&Edit", {}, [this] { isediting_ = true; }).enabled_when(on_row),
            step("&Delete", "Delete current record.", [this] { remove(); })
                .enabled_when(on_row)
                .visible_when(browsing),
            step("&Cancel", {}, [this] { cancel(); })
                .cancels()
                .on_escape()
                .visible_when(std::not_fn(browsing)),
            step("P&rint", "Print report.", [this] { printrec(app_, users_); }).enabled_when(browsing_row),
            step("E&xit", "Close screen.", leaving_row(screen_.closer())).enabled_when(browsing)};
    }

    Button step(const QString& caption, const QString& hint, Action action) {
        // The action is moved into the handler, which outlives this call. A `tables::Error` from
        // it becomes a notice and the screen goes on; other exceptions pass through.
        const auto reporting_errors = [this, action = std::move(action)] {
            try {
                action();
            } catch (const tables::Error& error) {
                wizerrorhandler(app_)(QString::fromUtf8(error.what()));
            }
        };
        return button(caption, reporting_errors).hint(hint);
    }

    /// Typing is never left behind unseen: the user stores it, drops it, or stays.
    Action leaving_row(Action action) {
        return [this, action = std::move(action)] {
            // The values follow the order of the buttons below: "&No" is the second, so its answer
            // is 1, `drop`.
            enum { store, drop, stay };
            // With nothing pending the answer is `drop` without a question, and the action runs at
            // once.
            const int answer = !users_.has_changes()
                                   ? drop
                                   : choose(app_.ui, {.text = "Save the changes to this user?",
                                                      .icon = Icon::question,
                                                      .title = title,
                                                      .buttons = {"&Yes", "&No", "&Cancel"},
                                                      .on_escape = stay});
            // A refused save counts as staying, so the typing remains on its row and the action
            // does not run.
            if (answer == stay || (answer == store && !save()))
                return;
            // Drops the typing before the action moves the cursor. After a successful save nothing
            // is pending here.
            users_.revert();
            action();
        };
    }

    void add() {
        // Until it is dismissed, each way out, an exception included, drops the new row and
        // returns to the user shown before. The record number is taken here, before `append` moves
        // the cursor.
        auto take_back = qScopeGuard([this, shown = users_.record_number()] {
            users_.revert();
            users_.go(shown);
        });
        // The empty row is stored at once, so what follows is plain editing of a stored row. A
        // later Cancel drops the typing but not the row.
        users_.append();
        if (!done(app_.ui, users_.commit()))
            return;
        take_back.dismiss();
        isediting_ = true;
        screen_.refresh();
        screen_.focus(usesys::users_init);
    }

    bool save() {
        if (users_.has_changes()) {
            // After a refusal the boxes hold what was typed again, and not its asterisks.
            auto take_back =
                qScopeGuard([this, typed = Record::copy_of(users_)] { users_.copy_from(typed); });
            // Hashing works on the pending row and so comes before the commit, which is tried only
            // if the hashing succeeds. The false result of either refusal is what makes
            // `leaving_row` stay.
            if (!hash_typed_passwords(app_, users_) || !done(app_.ui, users_.commit()))
                return false;
            take_back.dismiss();
        }
        // Also reached with nothing to store, where Save just ends the editing.
        isediting_ = false;
        return true;
    }

    void cancel() {
        users_.revert();
        users_.refresh();
        isediting_ = false;
        notice(app_.ui, "Edits Canceled.");
    }

    void remove() {
        if (!confirm_delete(app_))
            return;
        // After the question, so that a "no" keeps the typing, and before the deletion, so that no
        // change is pending on a row about to go.
        users_.revert();
        delete_and_move_on(app_.ui, users_);
    }

    App& app_;
    // Declared before `screen_`, whose initializer uses it: members are built in the order of
    // their declaration.
    tables::Cursor users_;
    bool isediting_ = false;
    Screen screen_{
        app_.ui, {.name = "v_usesys", .title = title, .frame = Frame::no_close_box}, {rows_of(users_)}};
};

} // namespace

void usesys_screen(App& app) {
    // The gate comes before the browser is built, so a refused user gets no cursor on the table.
    if (!master_password_gate(app))
        return;
    RecordBrowser browser(
        app, {.window = {.name = "usesys", .title = title},
              .table = usesys::table,
              .list_window = {.name = "users_list", .title = "Locate Record", .size = {860, 320}},
              .list_columns = columns_without_passwords(),
              .before_save = [&app](tables::Cursor& user) { return hash_typed_passwords(app, user); },
              .confirm_delete = [&app] { return confirm_delete(app); },
              .report_error = wizerrorhandler(app)});
    // The cursor is asked for when the button is pressed, so the printing starts from the user
    // shown at that moment.
    const Item print =
        browser.browse_button("P&rint", "Print report.", [&] { printrec(app, browser.cursor()); })
            .named("prnt_btn");
    browser.run(Column{user_page(), browser.buttons({print})});
}

void v_usesys(App& app) {
    if (master_password_gate(app))
        UnlockedUsers(app).run();
}

} // namespace ksw
