// Turning to another client of the same case.
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "legacy/caseentry/records/linked_rows.h"
#include "legacy/modules/case_modules.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

void pick_passenger(OlderScreens& older) {
    if (!has_client_or_tell(older))
        return;
    App& app = older.app;
    tables::Cursor clients = app.tables.auto_.clone();
    clients.set_order("casenum");
    clients.set_range(whole_range(auto_::casenum, upper(older.client[auto_::casenum])));
    if (!clients.locate(
            [&](const Row& client) { return client[auto_::client_id] != older.client[auto_::client_id]; })) {
        fox_alert1(app, "No Passengers For This", "Case Could Be Found!");
        return;
    }
    tables::Cursor extension = app.tables.open(auto2::table);
    const auto drivestat = [&extension](const Row& client) {
        go_to_linked_row(extension, client);
        return QString(is_blank(extension, auto2::pass_name[1]) ? "" : "DRIVER");
    };
    clients.first();
    // However the list is closed, its highlighted client is the chosen one.
    pick_row(app.ui, {"pasenger", "Select Desired Passenger"}, clients,
             {column("Casenum", auto_::casenum, 11), column("Lastname", auto_::clilname),
              column("Firstname", auto_::clifname),
              column("Middle", 8, [](const Row& client) { return client[auto_::climname].left(6); }),
              column("Age", auto_::age, 5), column("Isdriver", 10, drivestat)});
    if (clients.has_row())
        app.tables.auto_.go(clients.record_number());
    show_stay(older);
    showpass(older);
}

} // namespace

void pasenger(App& app) {
    // The wrapper puts the former client back, and here the change of client is the whole point.
    RecordNumber chosen = app.tables.auto_.record_number();
    older_launcher([&chosen](OlderScreens& older) {
        pick_passenger(older);
        chosen = older.app.tables.auto_.record_number();
    })(app);
    if (!app.ui.ended())
        app.tables.auto_.go(chosen);
}

} // namespace ksw
