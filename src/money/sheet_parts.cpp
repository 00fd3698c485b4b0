// What the pages of the disbursement sheet have in common.
#include "money/sheet_parts.h"

#include "data/schema/defends.h"
#include "data/schema/final.h"
#include "money/sheet_row.h"

namespace ksw {

using namespace forms;

// Supplies the window, heading, amount boxes and line groups from which the pages of the
// disbursement sheet are put together. Boxes that can be edited come from sheet_amount, and
// sheet_figure is the same box made display-only, so both share mask and width. Nothing is
// calculated here: the pages hand in a check that does it when an amount is left.
Window sheet_window(const QString& name) {
    return {.name = name, .title = "Final Settlement Disbursement Sheet", .frame = Frame::no_close_box};
}

Item sheet_heading(App& app) {
    return Buttons{heading(name_on_sheet(app.tables.auto_)), label("VS.").color(colors::muted),
                   heading(app.tables[defends::driver])};
}

Box sheet_amount(const Amount& field) {
    return amount(field, "9999999.99").width(12);
}

Box sheet_figure(const Amount& field) {
    return sheet_amount(field).display_only();
}

Item sheet_line(const Item& caption, const Item& amount) {
    return Line{caption, spacer(), amount};
}

// The number of lines follows the size of the comp family, and specmisc is read with the same
// index.
Item sheet_specials() {
    const auto line = [](int n) -> Items {
        return {text(final_::specmisc[n]).width(28).display_only(),
                sheet_figure(final_::comp[n]).called("Specials Amount " + QString::number(n))};
    };
    return numbered_rows({label("Specials").bold(), {}}, final_::comp.size(), line);
}

// Only the deduction amounts and the additional med-pay trigger the check. The descriptions do
// not, and the net and total figures cannot be edited.
Item sheet_deductions(const Check& recalculate) {
    const auto line = [&](int n) -> Items {
        return {text(final_::misc[n]).width(28), sheet_amount(final_::miscamt[n]).on_leave(recalculate)};
    };
    return Column{
        sheet_line(label("Net to Client ------------------------------").bold(),
                   sheet_figure(final_::netclient).called("Net to Client")),
        Line{spacer(), numbered_rows({"Misc. Deductions", "Amount"}, final_::misc.size(), line)},
        sheet_line("Total Misc\nDeductions", sheet_figure(final_::totdeduct)),
        sheet_line("Additional Med-Pay  ( Will Be Added To Client Net ) ---",
                   sheet_amount(final_::add_medpay).called("Additional Med-Pay").on_leave(recalculate)),
        separator(),
        sheet_line(label("Adjusted Net to Client ---------------------").bold(),
                   sheet_figure(final_::ajustednet).called("Adjusted Net to Client"))};
}

} // namespace ksw
