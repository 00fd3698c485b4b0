// The screen on which a passenger's driver is picked.
#include "data/client.h"
#include "data/schema/auto.h"
#include "parties/driver_import.h"
#include "parties/parties.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

/// False after a refusal, so that the user can try again.
bool accept(App& app, const tables::Cursor& driver) {
    // The passenger's own case is in the list too; taking it over would list her as her own passenger.
    if (driver.has_row() && driver[auto_::client_id] == app.tables.auto_[auto_::client_id]) {
        // Returning false keeps the form open with its list, so another row can be picked at once.
        tell_status(app, "This is the passenger's own case. Pick the driver's case in the list, then Accept.",
                    Icon::warning);
        return false;
    }
    // True means that the form may close, not that anything was imported: a "No" and an empty list
    // both end here. The question comes first, so it is asked even when the list has no row.
    if (!ask(app.ui, "Are You Sure You Want To Import Data From Selected Client?", "Import Data") ||
        !driver.has_row())
        return true;
    if (!done(app.ui, import_driver(app.tables, driver.record_number())))
        return false;
    // Set only after a successful import. The first three values describe the driver, while the
    // banner is made from the passenger's row, which the import has just refreshed.
    app.state.casenumfromlookup = driver[auto_::casenum];
    app.state.caseinfo_lookup = full_name(driver);
    // Case number 1234 becomes "   * 1234 *".
    app.state.caseinfo_lookup2 = "   * " + driver[auto_::casenum].trimmed() + " *";
    app.state.comboname_display = banner_line(app.tables.auto_);
    return true;
}

} // namespace

void v_import_driver_form(App& app) {
    tables::Cursor& drivers = app.tables.lookup_driver;
    // The lookup cursor is shared and may stand anywhere from earlier use, so the list starts at
    // its first row.
    drivers.first();
    Screen screen(app.ui,
                  {.name = "v_import_driver_form", .title = "Import Driver's Data", .size = {620, 440}});
    const auto accept_and_close = [&] {
        if (accept(app, drivers))
            screen.close();
    };
    // The grid moves the same cursor that accept() reads, so the row selected in it is the driver.
    // There is no other record of the choice.
    screen.run(Column{
        heading("Importing Primary Client's Data"),
        label("Steps to import primary client's data into this passenger's file.  Note that only a subset of "
              "the Primary's file is used for this process.")
            .wrapped(),
        panel(Column{
            "Step 1  -  You must have some knowledge of who the driver is. Must be a client of yours.",
            "Step 2  -  You will then select the driver from the browse window shown below.",
            "Step 3  -  After selecting the driver you'll need to click the \"Accept\" button below."}),
        Grid(drivers, {column("Last Name", auto_::clilname), column("First Name", auto_::clifname),
                       column("Middle", auto_::climname), column("Case #", auto_::casenum),
                       column("Acc Date", auto_::accdate)})
            .stretch(),
        note("Note that this process may be repeated (at a later time) as more data is entered into primary "
             "client's file."),
        Buttons{button("Accept", accept_and_close), button("Exit", screen.closer()).on_escape()}});
}

void update_passenger_file(App& app) {
    // This check is made only here; v_import_driver_form() does not repeat it, so another caller
    // would have to make it first. Answering "No" to the question ends the command without a
    // message.
    if (!is_passenger_client(app.tables.auto_))
        tell_status(app, "We do not believe you are sitting on a Passenger file, Process Aborted!",
                    Icon::stop);
    else if (ask(app.ui, "Are You Sure You Are Sitting On The Proper Passenger's File?", "Import Data"))
        v_import_driver_form(app);
}

} // namespace ksw
