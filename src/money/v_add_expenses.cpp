// The costs of the case that come off the settlement.
#include "data/schema/auto.h"
#include "data/schema/expenses.h"
#include "money/expenses_row.h"
#include "money/line_grids.h"
#include "money/money.h"
#include "money/step_screen.h"

namespace ksw {

using namespace forms;

// Edits the current client's expense lines in a StepScreen that works on the whole shared row. The
// row is found or started before the screen is built, Save goes through store_expenses(), and a
// row still untouched at the end is reverted.
void v_add_expenses(App& app) {
    if (!has_stored_client(app))
        return;
    tables::Cursor& row = app.tables.expenses;
    const QString client_id = app.tables[auto_::client_id];
    find_or_start_expenses(row, client_id);

    // Runs after Cancel has reverted and refreshed the row, so the total is worked out from the
    // amounts that are left.
    const auto show_what_is_stored = [&] {
        find_or_start_expenses(row, client_id);
        update_total(row, expenses::exp_amt, expenses::alltotexp);
    };
    StepScreen screen(
        app, {"v_add_expenses", "Additional Expenses"},
        {.row = row, .save = [&] { return store_expenses(row); }, .after_cancel = show_what_is_stored});
    const LineStyle style{.description = [&](const Text& field) { return screen.rolodex_target(field); }};
    // The flag is passed explicitly because a row that was only just started may have pending
    // fields too, and these must not enable Save.
    screen.run(
        Column{
            Line{screen.rolodex_icon(),
                 note("Tip: You may enter Description directly or go to specific row(s) and utilize Rolodex "
                      "feature.  Using the Rolodex can save you typing.")
                     .stretch()},
            Columns{expense_lines(row, 1, false, style), expense_lines(row, 10, true, style)},
            note("The descriptions and amounts above will appear on the Final Disbursement sheet for this "
                 "client.")},
        !row.changed_fields().empty() && !is_untouched_expenses_row(row));

    // Left pending, it would stand in the way of a row that a colleague enters later.
    if (is_untouched_expenses_row(row))
        row.revert_row();
}

} // namespace ksw
