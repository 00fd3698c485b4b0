// The two older ways into the rolodex.
#include "correspondence/contacts/v_rolodex.h"
#include "legacy/modules/office_modules.h"
#include "legacy/modules/wizard/wizard.h"

namespace ksw {

// Both entries open the same v_rolodex screen, send its errors to the wizard's handler, and differ
// only in the options they pass. The first hands over the filter already set on the shared rolodex
// view. The second passes a fixed list of categories instead and leaves out the e-mail and note.
void rolodex_screen(App& app) {
    v_rolodex(app, {.filter = app.tables.rolodex.view().filter, .report_error = wizerrorhandler(app)});
}

void old_rolodex(App& app) {
    v_rolodex(app, {.name = "old_rolodex",
                    .categories = {"Doctor", "Body Shop", "Hospital", "Police", "Insurance Company",
                                   "Insurance Agent", "Employer", "Investigator", "Tow Truck", "Car Rental",
                                   "Food Service", "Bank", "Other"},
                    .shows_email_and_note = false,
                    .edit_caption = "&Edit",
                    .report_error = wizerrorhandler(app)});
}

} // namespace ksw
