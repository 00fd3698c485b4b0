// The twenty dated rows that each office defines for itself, on two sub-tabs.
#pragma once

#include "clientpages/page_parts.h"

namespace ksw {

/// The office's caption of that row, read-only.
forms::Box status_caption(int number);
/// The row's date and text, both behind the privilege password.
forms::Items status_row(CasePage& page, const forms::Item& caption, int number);
/// "Page1" and "Page2", each with its printer icon.
forms::Tabs status_sheets(CasePage& page, int& position, const std::array<FieldLines, 2>& sheets,
                          AfterPrint after);

} // namespace ksw
