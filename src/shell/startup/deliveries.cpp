// What has been delivered into the data folder: a newer program, and new structures for the tables.
#include "data/file_names.h"
#include "data/passwords.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/maintenance.h"
#include "shell/dialogs.h"
#include "shell/startup/main_window.h"
#include "shell/startup/startup.h"

namespace ksw {

using forms::Icon;
using forms::tell;

namespace {

struct Migration {
    const char* table;
    const char* line;
    bool one_row = false;
};

constexpr std::array<Migration, 5> migrations{{{"settings", "Updating Settings...", true},
                                               {"notes", "Updating Notes ..."},
                                               {"auto2", "Updating Auto2..."},
                                               {"auto", "Updating Auto..."},
                                               {"defends", "Updating Defends..."}}};

qint64 second_of_last_change(const QString& file) {
    return confined_change_time(Confined(file)).toSecsSinceEpoch();
}

/// A delivery that leaves out a password's hash would lock everybody out.
tables::Structure with_password_hashes(const tables::Structure& delivered) {
    std::vector<tables::FieldSpec> fields = delivered.fields();
    for (const PasswordField& password : password_fields) {
        if (delivered.find(password.mask.stored_name()) && !delivered.find(password.hash.stored_name()))
            fields.push_back(password.hash.spec());
    }
    return tables::Structure(std::move(fields));
}

/// False, once the user has been told, when the delivery does not suit the table, which then stays as it was.
bool restructure(App& app, const Migration& migration, const QString& delivered) {
    try {
        if (migration.one_row && app.database.open(migration.table).count() != 1)
            throw tables::Error("The table must hold exactly one row.");
        tables::change_structure(app.database, migration.table,
                                 with_password_hashes(tables::read_structure(to_path(delivered))));
        return true;
    } catch (const tables::InUse&) {
        throw;
    } catch (const tables::Error& error) {
        tell(app.ui,
             QString("The update %1.new could not be applied, and your data was left as it was.\n\n%2\n\n"
                     "Alert management of this condition.")
                 .arg(migration.table, error.what()),
             Icon::warning, "Updating");
        return false;
    }
}

} // namespace

void check_for_program_update(App& app) {
    const auto delivered = find_in_folder(app.folder, "kestrowe.exe");
    if (!delivered)
        return;
    const auto installed = find_in_folder(app.workstation.install_folder(), "kestrowe.exe");
    const auto updater = find_in_folder(app.folder, "ksw_exe_updater.exe");
    if (!installed || !updater)
        return;

    const qint64 lead = second_of_last_change(*delivered) - second_of_last_change(*installed);
    if (lead < 0) {
        tell_status(app,
                    "Local Exe appears to be a later version than Server.  No changes will be done at this "
                    "time. Alert management of this condition. ");
    } else if (lead > 0) {
        tell_status(app, "A required Update will now take place. Kestrowe will first shut down. ");
        if (!app.desktop.start(*updater, {}, app.folder.path()))
            tell_status(app, "The updater could not be started:\n\n" + *updater, Icon::stop);
        app.ui.end_run();
    }
}

void migrate_tables(App& app, MainWindow& window) {
    try {
        (void)protect_passwords(app.database, app.office);
    } catch (const tables::Error&) {
        // Another desk has the users open, or the folder cannot be written from this one. The passwords stay
        // honoured as they are, nothing was half done, and the next start tries again.
    }
    bool need_2_getout = false;
    for (const Migration& migration : migrations) {
        const auto delivered = find_in_folder(app.folder, QString(migration.table) + ".new");
        if (!delivered)
            continue;
        tell(app.ui, "Needed Pause...", Icon::information, "Updating");
        window.print(migration.line);
        const bool migrated = restructure(app, migration, *delivered);
        // Last, so that a run which is cut short merely repeats the step.
        if (migrated)
            remove_file(*delivered);
        window.print(migrated ? "Done\n" : "Failed\n");
        need_2_getout = need_2_getout || migrated;
    }
    if (!need_2_getout)
        return;
    tell(app.ui, "A recent update of your data files has just taken place.");
    tell(app.ui, "You will be required to RE-START the program as always. This is a normal activity and only "
                 "happens when an important update is needed.");
    app.ui.end_run();
}

} // namespace ksw
