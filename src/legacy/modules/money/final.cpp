// The older disbursement sheet. It has Edit, Save and Cancel, and adds up only when an amount is left.
#include "data/schema/final.h"

#include "data/client.h"
#include "data/schema/auto2.h"
#include "data/schema/expenses.h"
#include "data/settlement.h"
#include "legacy/caseentry/records/linked_rows.h"
#include "legacy/modules/case_modules.h"
#include "legacy/modules/module_frame.h"
#include "legacy/modules/money/further_costs.h"
#include "money/sheet_parts.h"
#include "money/sheet_row.h"
#include "platform/forms/kit.h"
#include "shell/client_hold.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

/// The costs count in full, also those that only the current screens show. 33.33 % is never a third here.
void finalcalc(Row& sheet) {
    // The order is fixed: the fee may be a share of the balance after costs, so the sums come
    // before it, and the net can only follow once the fee is known.
    sheet.set(final_::totcost, sum_of(sheet, final_::cost));
    sheet.set(final_::totspecial, sum_of(sheet, final_::comp));
    calculate_fee(sheet, ThirdRule::off);
    calculate_net(sheet);
}

/// The working values of both pages are the changes pending in `row_`.
class OlderSheet {
public:
    explicit OlderSheet(OlderScreens& older)
        : app_(older.app), client_(older.client.row()), specials_(*older.client.row_of(auto2::alltotamt)) {}

    void run() {
        // The sheet's row is claimed, filled from the earlier steps and stored before any window
        // opens. If that is refused, there is no sheet to show.
        if (!done(app_.ui, take_over_earlier_steps()))
            return;
        bind_datestuff(app_);
        show_basis();
        Screen first(app_.ui, sheet_window("final"), scope());
        // There is no exit during an edit, so the user has to save or cancel first and no pending
        // change is left behind by closing.
        first.run(page(first, costs(), fee(), final_::finaldate, button("&Next Page", [this] { final2(); }),
                       button("E&xit", first.closer()).enabled_when([this] { return !edit_mode_; })));
    }

private:
    void final2() {
        // The second window has the same row, edit mode and hold as the first, which stays open
        // beneath it. Pages can be turned only while viewing, so an edit begins and ends on one
        // page.
        Screen second(app_.ui, sheet_window("final2"), scope());
        second.run(
            page(second,
                 Column{sheet_specials(), sheet_line("Sub Total Specials", sheet_figure(final_::totspecial))},
                 sheet_deductions([this] { recalculate(); }), final_::misc[1],
                 button("&First Page", second.closer()), {}));
    }

    // Both pages get the same frame and the same edit buttons. Edit and the page button are seen
    // while viewing, Save and Cancel while editing.
    Item page(Screen& screen, const Item& left, const Item& right, const Field& first_box, Button turn,
              const Item& exit) {
        const Condition editing = [this] { return edit_mode_; }, viewing = [this] { return !edit_mode_; };
        // `first_box` is captured by copy because the button is pressed long after this function
        // has returned. `screen` is a reference, so it must outlive its page.
        const auto edit = [this, &screen, first_box] {
            edit_mode_ = true;
            // From here only an amount left during this edit, or a new fee basis, makes Save add
            // up again.
            calculated_ = false;
            screen.refresh();
            screen.focus(first_box);
        };
        return Column{sheet_heading(app_), separator(), Columns{left, right}, separator(),
                      Buttons{button("&Edit", edit).visible_when(viewing),
                              button("&Save", [this] { save(); }).visible_when(editing),
                              turn.visible_when(viewing),
                              button("&Cancel", [this] { cancel(); }).cancels().visible_when(editing), exit}};
    }

    Item costs() {
        const auto line = [](int n) -> Items {
            return {text(final_::costdescr[n]).display_only(),
                    sheet_figure(final_::cost[n]).called("Cost Amount " + QString::number(n))};
        };
        return Column{Line{"Date", date(final_::finaldate)},
                      sheet_line(label("Gross Settlement").bold(),
                                 sheet_amount(final_::settleamt).called("Gross Settlement").on_leave([this] {
                                     recalculate();
                                 })),
                      numbered_rows({label("Costs").bold(), {}}, cost_lines_shown, line),
                      further_costs(row_, final_::cost)};
    }

    Item fee() {
        const auto choose_basis = [this] {
            // The radio has already changed `basis_` by now. If the client cannot be held, the
            // choice is put back from the row and nothing is calculated.
            if (!hold_.take())
                return show_basis();
            row_.set(final_::howcalc, basis_);
            recalculate();
        };
        return Column{
            sheet_line("Sub Total Costs", sheet_figure(final_::totcost)),
            sheet_line("Balance", sheet_figure(final_::balance1)),
            separator(),
            Line{"Attorney's Fees  (Example 33.3333 %)",
                 amount(final_::percencalc, "99.9999").width(9).on_leave([this] { recalculate(); }), spacer(),
                 sheet_figure(final_::attypercen).called("Fee")},
            sheet_line(label("Balance").bold(), sheet_figure(final_::balance2)),
            gap(),
            group("Calculate Atty % From", Radio(basis_, {"Gross Settlement", "Balance After Costs"})
                                               .on_pick(choose_basis)
                                               .enabled_when([this] { return edit_mode_; }))};
    }

    // Used by both windows, so that a box can be typed in only during an edit and under the same
    // hold.
    Scope scope() {
        return {rows_of(row_), hold_.policy({.editable = [this] { return edit_mode_; }})};
    }

    tables::Outcome take_over_earlier_steps() {
        // Claiming and committing happen under one lock, so that two stations opening the sheet
        // together cannot both append a row for the client.
        const auto writing = app_.database.lock_for_writing();
        claim_linked_row(row_, client_);
        // Only a new row starts with the fee on the gross. An existing one keeps the basis that
        // was chosen for it.
        if (row_.on_new_row())
            row_.set(final_::howcalc, fee_on_gross);
        tables::Cursor costs = app_.tables.open(expenses::table);
        go_to_linked_row(costs, client_);
        copy_earlier_steps(row_, client_, specials_, costs);
        return row_.commit();
    }

    void recalculate() {
        finalcalc(row_);
        calculated_ = true;
    }

    void save() {
        // The sums are repeated on the stored row because it may hold a colleague's newer amounts.
        // If this user changed one cost and a colleague another, the total takes in both. An edit
        // that touched only the date leaves the figures alone.
        const tables::Outcome outcome = store_sheet(row_, [this](Row& stored) {
            copy_name_key(client_, stored);
            // The same figures, unless a colleague has changed another amount since.
            if (calculated_)
                finalcalc(stored);
        });
        // A refused save stays in edit mode, so the typing is kept and can be saved again or
        // cancelled.
        edit_mode_ = !done(app_.ui, outcome);
        show_basis();
    }

    void cancel() {
        // Pending changes are dropped first, and then the row is read again, which also brings in
        // what colleagues have stored since.
        row_.revert();
        row_.refresh();
        edit_mode_ = false;
        show_basis();
    }

    // The radio works on a plain int and not on the row, so this has to follow whenever the row
    // may have changed without it: on opening, saving, cancelling and a refused choice.
    void show_basis() { basis_ = fee_basis(row_); }

    App& app_;
    const Row& client_;
    const Row& specials_;
    InModule module_ = enter_module(app_, "FINAL");
    tables::Cursor row_ = app_.tables.open(final_::table);
    ClientHold hold_{app_};
    int basis_ = fee_on_gross;
    bool edit_mode_ = false, calculated_ = false;
};

} // namespace

void final_screen(OlderScreens& older) {
    if (has_client_or_tell(older))
        OlderSheet(older).run();
}

} // namespace ksw
