// The list through which one of a client's defendants, witnesses or doctors is chosen, added or deleted.
#pragma once

#include "clientpages/page_parts.h"

namespace ksw {

/// The current client's rows of a table that follows the client.
forms::Grid client_rows(CasePage& page, tables::Cursor& rows, std::vector<forms::GridColumn> columns);
/// `append` adds a pending row; the user is then put into the box of `first`.
forms::Button add_button(CasePage& page, const QString& caption, const Field& first, forms::Action append);
/// Asks about that "Defendant" or "Passenger", and detaches the current row.
forms::Button delete_button(CasePage& page, const QString& party, tables::Cursor& rows,
                            std::vector<Field> blanked);
/// Says that there is no such party, and is false, unless `exists`.
[[nodiscard]] bool is_attached(App& app, const QString& party, bool exists);

} // namespace ksw
