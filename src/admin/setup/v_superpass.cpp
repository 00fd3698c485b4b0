// Changing the master password.
#include "admin/admin.h"
#include "data/passwords.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

void v_superpass(App& app) {
    QString typed;
    Screen screen(app.ui, {"v_superpass", "Change Supervisor Password", {500, 260}});
    const auto save = [&] {
        if (without_trailing_blanks(typed).size() != settings::sec_chk.width)
            return tell_status(app, "Invalid Input. Process Aborted!");
        tables::Cursor row = app.database.open(settings::table);
        set_password(row, settings::sec_chk, typed, app.office);
        if (done(app.ui, row.commit()))
            screen.close();
    };
    screen.run(
        Column{Line{heading("Change Supervisor Password"), spacer(),
                    label("Critically Important!").bold().color(colors::alert)},
               "This module allows you to change the most important password in the entire system.",
               label("Some features and options in the program can not be accomplished without knowing this "
                     "password.  It is be used only by the Owner, Office Manager or other high level "
                     "official within your own organization.")
                   .wrapped(),
               label("-- Do not let others know this Master Password --").bold().centered(),
               label("This program comes shipped with a Master Password called \"" +
                     app.office.default_master_password() +
                     "\".  You should immediately change this password so that others in your office do not "
                     "abuse the privilege.")
                   .wrapped(),
               panel(Buttons{"Please type in your 4 character Master Password here:",
                             text(typed, 4).upper().secret().width(6)}),
               note("Write down your changes (if any) and store in a safe place.").centered(), spacer(),
               Buttons{button("Save", save), button("Cancel", screen.closer()).cancels().on_escape()}});
}

} // namespace ksw
