// What src/calendar adds to the program.
#include "calendar/calendar.h"
#include "app/wiring.h"
#include "shell/gates.h"

namespace ksw {

// Fills the calendar's fields of Screens and adds two earlier forms for --run.
void wire_calendar(Wiring& wiring) {
    Screens& screens = wiring.screens;
    screens.v_chk_notes = v_chk_notes;
    screens.statute_report = v_statutecriteria;
    screens.duplicate_statutes = v_chk4dupestats;
    // The lambda is needed because v_thingstodocriteria has a second parameter, whose default
    // applies only in a direct call.
    screens.things_to_do_reports = [](App& app) { v_thingstodocriteria(app); };
    screens.delete_orphaned_tasks = v_del_orphan_notes;
    screens.ticklers_setup = [](App& app) {
        // The form leaves the password to its caller; if the gate refuses, nothing opens.
        if (master_password_gate(app))
            v_tickler_wizard_form(app);
    };

    wiring.by_name["notes_main_form"] = notes_main_form;
    wiring.by_name["thingstodocriteria"] = thingstodocriteria;
}

} // namespace ksw
