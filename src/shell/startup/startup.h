// The steps between the launch and the main screen, in their order. Any of them may end the run.
#pragma once

#include "platform/forms/item.h"
#include "shell/app.h"

namespace ksw {

class MainWindow;

/// The splash screen. Returns `chk4nudatadir`: whether the user wants to choose the data folder again.
bool v_openscrn(Desk& desk);

struct DataLocation {
    QDir folder;
    bool show_error_anyway = false;
};
/// Takes the saved folder, or else the launch folder, when it holds the tables; otherwise it asks.
DataLocation v_preget_form1(Desk& desk, bool chk4nudatadir);

/// Hands over to the updater when the data folder carries a newer program than this desk has installed.
void check_for_program_update(App& app);
/// Gives the password fields their hashes, and each table the structure of its `.new` file. The run ends when
/// any table was changed by a `.new` file.
void migrate_tables(App& app, MainWindow& window);

/// Lets the user pick a name and give its password, and makes that user the run's. A wrong password ends the
/// run. `name` is the window's, and `below` stands under the list.
void log_in_user(App& app, const QString& name, const forms::Item& below = {});

/// The update check, the migration and the login. Afterwards the shared tables are open.
void v_getpass(App& app, MainWindow& window);

} // namespace ksw
