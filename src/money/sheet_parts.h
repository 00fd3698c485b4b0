// What the pages of the disbursement sheet, the current and the older, have in common.
#pragma once

#include "platform/forms/kit.h"
#include "shell/app.h"

namespace ksw {

forms::Window sheet_window(const QString& name);
/// The client "VS." the current defendant.
forms::Item sheet_heading(App& app);
forms::Box sheet_amount(const Amount& field);
/// An amount that is only shown.
forms::Box sheet_figure(const Amount& field);
/// A caption on the left and its amount at the right edge, so that the amounts of a page form a column.
forms::Item sheet_line(const forms::Item& caption, const forms::Item& amount);
forms::Item sheet_specials();
/// The three deductions and what follows from them. `recalculate` runs when one of their amounts is left.
forms::Item sheet_deductions(const forms::Check& recalculate);

} // namespace ksw
