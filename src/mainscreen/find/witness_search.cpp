// The entry boxes of a witness search, and the one-page screen that has nothing else.
#include "mainscreen/find/witness_search.h"

#include "data/schema/pass.h"
#include "mainscreen/find/find_form.h"
#include "mainscreen/find/search.h"
#include "mainscreen/records/client_rows.h"
#include "platform/forms/kit.h"
#include "shell/app.h"

namespace ksw {

using namespace forms;

// The boxes are bound to this object's members, so it must outlive the screen that shows them.
Fields WitnessEntries::boxes() {
    return {{"Last Name", text(last, pass::passlname.width).upper()},
            {"First Name", text(first, pass::passfname.width).upper()},
            {"Date Of Birth (if needed)", date(find_pass_dob)}};
}

void v_find_form_4pass(App& app) {
    // Declared before `screen`, so it is destroyed after it.
    WitnessEntries entries;
    Screen screen(app.ui, {"v_find_form_4pass", "Find Client"});
    // Capturing by reference is sound because the action runs only within `screen.run` below,
    // while these locals exist.
    const auto find = [&] {
        const auto passenger = find_witness(app.tables, entries.last, entries.first, entries.find_pass_dob);
        if (passenger)
            tell(app.ui, "Name Found In Passenger File. We Must However Present You With The Driver's File.");
        else
            tell(app.ui, passenger_not_found, Icon::none, "BRENNOCK");
        // The order of the test matters: without a passenger there is no key to read. The first
        // client becomes current both when no passenger was found and when the passenger's client
        // cannot be reached. Cancel skips all this and leaves the current client.
        if (!passenger || !go_to_client(app.tables.auto_, (*passenger)[pass::client_id]))
            app.tables.auto_.first();
        screen.close();
    };
    screen.run(Column{heading("Please Enter Passenger's  Name To Find"), entries.boxes(), gap(2),
                      Buttons{button("Find Now", find).on_enter(),
                              button("Cancel", screen.closer()).cancels().on_escape()}});
}

} // namespace ksw
