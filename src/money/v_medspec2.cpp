// The medical specials of the client, or of a passenger.
#include "data/client.h"
#include "money/line_grids.h"
#include "money/money.h"
#include "money/step_screen.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Edits the medical specials in one shared row, which is auto2 for the client and pass for a
// passenger. The field set limits Save and Cancel to the specials, so other changes pending in
// that row are left alone.
void edit_specials(App& app, const Window& window, tables::Cursor& row, const SpecialsFields& fields,
                   const Item& client_line = {}, const Item& remark = {}) {
    // Cancel calls this once the fields are reverted, so that the total matches the restored
    // amounts.
    const auto mend_total = [&] { update_total(row, fields.totamt, fields.alltotamt); };
    row.refresh();
    StepScreen screen(app, window, {.row = row, .fields = fields.all(), .after_cancel = mend_total});
    const Item lines = specials_lines(
        row, fields, {"Doctor / Hospital", "Lien (Y/N)", "Final Report (Y/N)", "Med Bill", "Reduced To"},
        {.description = [&](const Text& field) { return screen.rolodex_target(field); }});
    screen.run(Column{Line{screen.rolodex_icon(), spacer(), client_line}, lines, Line{spacer(), remark}});
}

} // namespace

void v_medspec2(App& app) {
    if (!has_stored_client(app))
        return;
    // Despite its name, this holds the name of the current client, taken from the auto_ row.
    QString drivername = full_name(app.tables.auto_);
    edit_specials(app, {"v_medspec2", "Medical Specials - Primary Client"}, app.tables.auto2,
                  SpecialsFields::of_client(), Line{"Client", text(drivername, 43).display_only()},
                  label("This column will appear in Final Disbursement form").size(11).color(colors::muted));
}

void v_medspec_pass(App& app) {
    if (!has_stored_client(app))
        return;
    // A stored client is not enough here: the lines are in the passenger's own row, so that row
    // must be stored too.
    if (!app.tables.pass.on_stored_row())
        return tell_status(app, "This client has no passenger or witness on file.");
    edit_specials(app, {"v_medspec_pass", "Medical Specials - Passenger(s)"}, app.tables.pass,
                  SpecialsFields::of_passenger());
}

} // namespace ksw
