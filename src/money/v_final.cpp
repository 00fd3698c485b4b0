// The two pages of the disbursement sheet. There is no Save: a value is stored when its box is left, in one
// commit with every figure that follows from it.
#include "data/marker_files.h"
#include "data/schema/auto.h"
#include "data/schema/final.h"
#include "data/settlement.h"
#include "money/money.h"
#include "money/sheet_parts.h"
#include "money/sheet_row.h"
#include "money/step_screen.h"
#include "shell/client_hold.h"
#include "shell/dialogs.h"
#include "shell/gates.h"
#include "shell/session.h"

#include <QScopedValueRollback>

namespace ksw {

using namespace forms;

namespace {

// Shows one client's disbursement sheet as two pages over a single cursor and stores each change
// as it is made. Opening the sheet takes over the earlier steps; from then on edits, page turns
// and the two fee choices go through recalculate(), which hands calculate() to store_sheet(). The
// first page stays open beneath the second, and both use the same row and hold.
Item source_note(const QString& menu_item) {
    return note("The above data comes from menu option(s)  \"Money Matters --> " + menu_item + '"');
}

Item page(App& app, const Item& left, const Item& right, const Items& buttons) {
    return Column{
        sheet_heading(app),
        separator(),
        Columns{left, right}.stretch(),
        separator(),
        label("Note:  Changes in this module take effect immediately.  There is no SAVE button.  Review "
              "data carefully.")
            .color(colors::alert)
            .centered(),
        Buttons(buttons)};
}

class Sheet {
public:
    explicit Sheet(App& app) : app_(app), row_(app.tables.open(final_::table, "client_id")) {}

    void v_final() {
        // Neither page opens without a sheet row, since there would be nothing to show or to store
        // into.
        if (!take_over_earlier_steps())
            return;
        bind_datestuff(app_);
        // The handler checks the flag because the second page sets up an idle close of its own in
        // v_final2().
        close_when_idle(app_, first_, usual_idle_limit, [this] {
            if (!on_second_page_)
                first_.close();
        });
        first_.on_open([this] {
            // This only warns: the page opens whatever the verdict is.
            if (judge_settlement_text(app_.tables[auto_::settleamt]) == SettlementText::has_comma)
                tell_no_comma(app_);
        });
        first_.run(page(app_, costs(), fee(),
                        {button("Next Page", [this] { v_final2(); }), button("Exit", first_.closer())}));
    }

private:
    void v_final2() {
        // The figures are stored before the page turns, so that the balance carried over is the
        // current one. If that fails, the user stays on the first page.
        if (!recalculate())
            return;
        // Goes back to false on every way out of this function. Left true, it would keep the first
        // page from ever closing when idle.
        const QScopedValueRollback turned(on_second_page_, true);
        bool getoutoffinal = false;
        Window over_first = sheet_window("v_final2");
        over_first.size = first_.size();
        Screen second(app_.ui, over_first, scope());
        close_when_idle(app_, second);
        // Exit only notes the wish and closes this page. The first page is closed below, once the
        // last recalculation has succeeded.
        const auto exit = [&] {
            getoutoffinal = true;
            second.close();
        };
        second.run(page(app_, Column{sheet_specials(), source_note("Medical  Specials")},
                        Column{sheet_line("Balance From First Page", sheet_figure(final_::balance2)),
                               sheet_line("Sub Total Specials", sheet_figure(final_::totspecial)),
                               sheet_deductions([this] { return recalculate(); })},
                        {button("First Page", second.closer()), button("Exit", exit)}));
        // Recalculates after First Page as well as after Exit. On failure the first page stays
        // open even if Exit was chosen.
        if (recalculate() && getoutoffinal)
            first_.close();
    }

    Item costs() {
        return Column{Line{"Date", date(final_::finaldate)}, label("Costs").bold(),
                      memo(costs_).fixed_pitch().read_only().no_tab().width(48).lines(20),
                      source_note("Additional Expenses")};
    }

    Item fee() {
        const Box percentage =
            amount(final_::percencalc, "99.99").width(7).on_leave([this] { return recalculate(); });
        return Column{
            sheet_line(label("Gross Settlement").bold(), sheet_amount(final_::settleamt)
                                                             .read_only()
                                                             .no_tab()
                                                             .tip("Gets its value from Offers/Demand Page")),
            sheet_line("Sub Total Costs", sheet_figure(final_::totcost)),
            sheet_line("Balance", sheet_figure(final_::balance1)),
            separator(),
            Line{"Attorney's Fees  (Example 33.33 %)", percentage, spacer(),
                 sheet_figure(final_::attypercen).called("Fee")},
            sheet_line(label("Balance").bold(), sheet_figure(final_::balance2)),
            gap(),
            group("Calculate Atty % From",
                  Radio(basis_, {"Gross Settlement", "Balance After Costs"}).on_pick([this] {
                      choose_basis();
                  })),
            check_box("Use Divide by 3 instead of 33.33%", as_third_).on_change([this] {
                switch_third_rule();
            })};
    }

    Scope scope() {
        return {rows_of(row_),
                hold_.policy({.after_edit = [this](Row&, const Field&) { return recalculate(); }})};
    }

    bool take_over_earlier_steps() {
        SharedTables& tables = app_.tables;
        // The callback needs the ksw:: prefix because this member hides the free function of the
        // same name.
        const tables::Outcome opened = open_sheet(row_, tables[auto_::client_id], [&](Row& sheet) {
            // A colleague may have entered a step since this client was shown.
            ksw::take_over_earlier_steps(tables, sheet, note_choices(sheet));
        });
        costs_ = costs_list(expenses_of_current_client(tables));
        return done(app_.ui, opened);
    }

    /// What the sheet shows of the fee's basis and the office's rule, as they are when it is worked out.
    ThirdRule note_choices(const Row& sheet) {
        // Opening the sheet and each recalculation pass through here, so both count as activity.
        reset_idle_counter(app_);
        const ThirdRule rule = office_third_rule(app_.tables);
        // Both controls are overwritten with what is stored, so a choice made by the user must be
        // stored before recalculate() runs, or it is lost here.
        as_third_ = rule == ThirdRule::on;
        basis_ = fee_basis(sheet);
        return rule;
    }

    void calculate(Row& sheet) { work_out_sheet(sheet, note_choices(sheet)); }

    bool recalculate() {
        return done(app_.ui, store_sheet(row_, [this](Row& sheet) { calculate(sheet); }));
    }

    // By now basis_ holds the new pick. It goes into the row first, because the recalculation
    // reads the basis back from there.
    void choose_basis() {
        if (hold_.take()) {
            row_.set(final_::howcalc, basis_);
            if (recalculate())
                return;
        }
        // Reached when the hold is refused or the store fails. Dropping the pending change and
        // reading the basis again puts the radio buttons back.
        row_.revert();
        basis_ = fee_basis(row_);
    }

    /// The switch is one for the whole office.
    void switch_third_rule() {
        // It changes the fee of this client's sheet at once.
        if (!hold_.take()) {
            // The box has already flipped the value, so flipping it again restores the old state.
            as_third_ = !as_third_;
            return;
        }
        // Takes the new value and puts the box back until recalculate() reads the office's rule
        // again. Ticking an empty box arrives here with as_third_ true: wanted becomes true and
        // as_third_ false, and note_choices() then sets it from the rule.
        const bool wanted = std::exchange(as_third_, !as_third_);
        set_marker(app_.folder, marker::att_calc_as_third, wanted);
        recalculate();
    }

    App& app_;
    InModule module_{app_, "FINAL"};
    tables::Cursor row_;
    ClientHold hold_{app_};
    QString costs_;
    int basis_ = fee_on_gross;
    bool as_third_ = false;
    bool on_second_page_ = false; ///< Idleness then closes that page only.
    // Must be declared after row_ and hold_: its initializer calls scope(), which uses both, and
    // members are initialized in the order of their declaration.
    Screen first_{app_.ui, sheet_window("v_final"), scope()};
};

} // namespace

void v_final(App& app) {
    // The temporary lives until v_final() returns, so its cursor and hold last as long as the
    // pages are open.
    if (has_stored_client(app))
        Sheet(app).v_final();
}

void final_disbursements(App& app) {
    // The notice comes before the gate, so it is also shown to a user whom the gate then turns
    // away.
    tell_status(
        app,
        "This following module draws most of its data from Steps 1-3 . You'll need to complete those steps "
        "in order to have an accurate report.\n\nOnly a few final items can be modified at this point:\n\n"
        "-- Date of Final Report\n-- Attorney %\n-- Misc. Deductions\n-- Additional Med Pay");
    if (money_gate(app))
        v_final(app);
}

} // namespace ksw
