// The older screens for the medical specials, the expenses and the offers.
#include "data/passwords.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/defends.h"
#include "data/schema/expenses.h"
#include "data/schema/rolodex.h"
#include "data/settlement.h"
#include "legacy/modules/case_modules.h"
#include "legacy/modules/module_frame.h"
#include "legacy/modules/money/further_costs.h"
#include "money/line_grids.h"
#include "money/sheet_row.h"
#include "platform/forms/kit.h"
#include "shell/client_hold.h"
#include "shell/dialogs.h"
#include "shell/gates.h"
#include "shell/rolodex_picker.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace ksw {

using namespace forms;

namespace {

// Runs the older screens for medical specials, expenses and offers, each of which needs a client
// and edits under a ClientHold. They differ in when they store. The specials are typed into a
// detached record and merged into the client's row on Done, while expenses and offers are stored
// box by box, with an undo after a refusal. Only the offers ask for the money password.
constexpr auto amount_mask = "999999.99";

// False means that nothing was picked or that the contact has no company, and the clipboard then
// keeps what it had. The specials screen uses the result to decide whether to explain pasting.
bool copy_a_company(App& app) {
    const auto contact = steal_data(app);
    if (!contact || is_blank(*contact, rolodex::rolocomp))
        return false;
    QGuiApplication::clipboard()->setText((*contact)[rolodex::rolocomp]);
    return true;
}

Item step_page(const Item& lines, Action rolodex, Action finish) {
    return Column{lines, separator(),
                  Line{icon_button("rolodex", "Copy a name from the Rolodex", std::move(rolodex)), spacer(),
                       button("&Done", std::move(finish))}};
}

/// Puts what was changed here on top of what is stored by now, so that a total takes in a colleague's
/// amounts.
bool store_specials(OlderScreens& older, const Record& opened, const Record& typed) {
    // Compares with the values at opening, not with those stored now, so a box that the user left
    // alone never overwrites a colleague's change. With 100 at opening and 150 stored since, an
    // untouched box leaves 150, while a typed 120 replaces it.
    const auto changed = [&](const Field& field) {
        return typed.value(field.stored_name()) != opened.value(field.stored_name());
    };
    const SpecialsFields fields = SpecialsFields::of_client();
    if (older.client.is_current())
        older.client.load();
    // Fetched after the reload, so that the changes go on top of the latest values.
    Row& stored = *older.client.row_of(fields.alltotamt);
    for (const Field& field : fields.all()) {
        if (changed(field))
            stored.set_value(field.stored_name(), typed.value(field.stored_name()));
    }
    // The typed total cannot be kept, since it knows nothing of a colleague's amounts. Say 100 and
    // 50 were opened, the user made the first 120 and a colleague made the second 80: the screen
    // says 170, but 200 is stored. If neither the amounts nor the total changed, the stored total
    // stays.
    const auto add_up = [&](const Family<Amount, 9>& amounts, const Amount& total) {
        if (changed(total) || std::any_of(amounts.begin(), amounts.end(), changed))
            stored.set(total, sum_of(stored, amounts));
    };
    add_up(fields.medbill, fields.allmedbill);
    add_up(fields.totamt, fields.alltotamt);
    return nonextpage(older);
}

/// Unlike the menu's gate it asks at either security level, and lets a user without the password in.
bool older_money_gate(App& app) {
    const tables::Cursor user = logged_in_user(app);
    // A user whose money password is empty is let in without a question. If there is no user row,
    // the question is still asked.
    if (user.has_row() && password_length(user, usesys::money_info) == 0)
        return true;
    const QString typed = passwordQ(app, "Please Enter Your Special Password", "For Money Matters.");
    if (check_password_or_override(user, usesys::money_info, typed, app.office))
        return true;
    fox_alert1(app, "Invalid Password!  Process Aborted");
    return false;
}

/// The two numbers around the slash are two fields, which is how the current screen reads them.
/// A longer figure from there is shown whole.
Items round_of_offers(const Row& row, int round) {
    const auto number = [&row, round](const Text& field, const QString& name) {
        // The mask has at least six digits and grows with the stored text: a figure of 3
        // characters gets six, one of 8 gets eight.
        return text(field)
            .mask(QString(std::max<qsizetype>(6, row[field].size()), '9'))
            .width(9)
            .called(name + ' ' + QString::number(round));
    };
    return {Line{date(auto_::offdate[round]).called("Offer Date " + QString::number(round)), gap(),
                 number(auto_::offer[round], "Offer"), label("/"), number(auto_::demand[round], "Demand")}};
}

} // namespace

void medspecs(OlderScreens& older) {
    if (!has_client_or_tell(older))
        return;
    App& app = older.app;
    const InModule module = enter_module(app, "MEDSPECIALS");
    // `opened` stays as it was read and serves store_specials as the base for telling what was
    // typed. The screen edits only the copy, so nothing reaches the client before Done.
    const Record opened = Record::copy_of(*older.client.row_of(auto2::alltotamt));
    Record row = opened;
    ClientHold hold(app);
    Screen screen(app.ui, {.name = "medspecs", .title = "Medical Specials", .frame = Frame::no_close_box},
                  {rows_of(row), hold.policy()});
    const Item lines =
        specials_lines(row, SpecialsFields::of_client(),
                       {"Doctor / Hospital", "Lien\n(Y/N)", "Final \nReport (Y/N)", "Med Bill", "Reduced To"},
                       {.amount_mask = amount_mask,
                        .flag = [](const Text& field) { return text(field).mask("!!!").width(5); }});
    const auto from_rolodex = [&app] {
        if (copy_a_company(app))
            fox_alert1(app, "Data Is Stored In Clipboard.", "Use CTRL-V To Paste In Desired Field.");
    };
    // A refused store gives the user the choice of staying or leaving without the changes.
    screen.run(step_page(lines, from_rolodex,
                         store_and_close(app, screen, [&] { return store_specials(older, opened, row); })));
}

void expenses_screen(OlderScreens& older) {
    if (!has_client_or_tell(older))
        return;
    App& app = older.app;
    const InModule module = enter_module(app, "EXPENSES");
    tables::Cursor row = app.tables.open(expenses::table);
    // The client's row is stored at once, before the boxes are saved one by one. Calling the
    // lambda on the spot ends the lock before `done` can show a message, so colleagues do not wait
    // for the user to answer it.
    const tables::Outcome opened = [&] {
        const auto writing = app.database.lock_for_writing();
        claim_linked_row(row, older.client.row());
        return row.commit();
    }();
    if (!done(app.ui, opened))
        return;
    // An amount and the new total are stored together, and the total takes in a colleague's amounts too.
    const auto store = [&](Row&, const Field& field) {
        // Works on the captured cursor and not on the row passed in, which is the same one here.
        // The total is added up again only after a number, because dates and descriptions cannot
        // change it.
        return done(app.ui, store_sheet(row, [&field](Row& stored) {
                        if (field.type == FieldType::number)
                            stored.set(expenses::alltotexp, sum_of(stored, expenses::exp_amt));
                    }));
    };
    ClientHold hold(app, &row);
    const EditPolicy policy = hold.policy(stored_or_undone(app, {.after_edit = store}));
    // Sends the total through the same policy as the other boxes, so that a refusal offers the
    // same undo.
    const auto store_total = [&] { return policy.after_edit(row, expenses::alltotexp); };
    Screen screen(app.ui, {.name = "expenses", .title = "Additional Expenses", .frame = Frame::no_close_box},
                  {rows_of(row), policy});
    screen.run(step_page(
        Column{expense_lines(row, 1, true, {.amount_mask = amount_mask, .after_total = store_total}),
               further_costs(row, expenses::exp_amt)},
        [&app] { copy_a_company(app); }, screen.closer()));
}

void offers(OlderScreens& older) {
    App& app = older.app;
    // The client is checked first, so that nobody is asked for a password when there is nothing to
    // show.
    if (!has_client_or_tell(older) || !older_money_gate(app))
        return;
    const InModule module = enter_module(app, {});
    // A clone, so that pending edits and an undo stay off the shared client cursor. The refresh
    // brings in the stored values before they are shown.
    tables::Cursor row = app.tables.auto_.clone();
    row.refresh();
    // The defendant's details are found through the client by field, since they are not in the row
    // edited here, and they are only displayed.
    const auto shown = [&older](const Text& field) {
        return text(field).in(*older.client.row_of(field)).display_only();
    };
    bind_datestuff(app);
    ClientHold hold(app, &row);
    Screen screen(app.ui,
                  {.name = "offers", .title = "OFFERS / COUNTER OFFERS", .frame = Frame::no_close_box},
                  {rows_of(row), hold.policy(stored_or_undone(app, at_once(app.ui)))});
    screen.run(Column{
        panel(Fields{{"Defendant", shown(defends::driver)},
                     {"Defendant's Ins. Adjuster", shown(defends::insadjust1)},
                     {"Adjuster's Direct Line", shown(defends::ajdirline)}}),
        Line{numbered_rows({label("OFFER DATE                  OFFER / DEMAND").bold()}, auto_::offer.size(),
                           [&row](int round) { return round_of_offers(row, round); }),
             spacer(), picture(":/pictures/argue.svg", {120, 100})},
        separator(),
        Fields{{"SETTLEMENT DATE ", date(auto_::settledate)}, {"SETTLEMENT AMT.", text(auto_::settleamt)}},
        Buttons{button("&DONE", screen.closer())}});
}

} // namespace ksw
