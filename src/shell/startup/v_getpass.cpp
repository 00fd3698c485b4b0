// The login.
#include "data/client.h"
#include "data/fault_text.h"
#include "data/file_names.h"
#include "data/schema/usesys.h"
#include "platform/forms/kit.h"
#include "platform/tables/mounts.h"
#include "shell/gates.h"
#include "shell/screens.h"
#include "shell/session.h"
#include "shell/startup/startup.h"

namespace ksw {

using namespace forms;

namespace {

void remember_user(App& app, const tables::Cursor& user) {
    RunState& state = app.state;
    state.qm_recno = user.record_number();
    state.comp_user = upper(user[usesys::users_init]);
    state.sender = user[usesys::usersname];
    state.longuser = upper(state.sender);
    state.qm_filename = safe_file_name(state.longuser.trimmed().replace(' ', '_') + ".msg");
    app.toenter.remember(user, usesys::enter_prog, app.office);
    // What was granted to the desk's previous user ends here.
    state.super_pass = state.brief_pass = state.del_tele_msg = false;
}

/// A file that somebody still holds open stays for the next login.
void remove_old_previews(const QDir& folder) {
    QList<Confined> previews;
    for (const QString& name :
         data_files(folder, folder.path(), {"temp_tickler*.pdf", "temp_formletter_*.*"}))
        previews << in_data_folder(folder, folder.filePath(name));
    remove_written(previews);
}

Item office_information_button(App& app) {
    const auto enter = [&app] {
        reset_idle_counter(app);
        if (ask(app.ui, "Are You Sure You Are Ready To Add Your Office Information At This Time?",
                "Add New Law Office Information"))
            app.screens.v_getpass_setup(app);
    };
    return Buttons{button("Enter Your Office Information", enter).enabled_when([&app] {
        return app.screens.v_getpass_setup != nullptr;
    })};
}

/// The first of the folder's files that this desk cannot change, by its permissions; empty when none is.
QString read_only_file(const QDir& folder) {
    for (const QString& name : data_files(folder, folder.path(), {"*.dbf", "*.cdx", "*.fpt", "tables.jnl"})) {
        const auto entry = look_confined(in_data_folder(folder, folder.filePath(name)));
        if (entry && !entry->writable)
            return name;
    }
    return {};
}

bool folder_is_there(const QDir& folder) {
    try {
        return look_confined(Confined(folder.absolutePath())).has_value();
    } catch (const tables::Error&) {
        return false; // A folder on the way is missing too.
    }
}

/// The usual advice alone would send the user looking for a wrong folder. Empty when writing is possible.
QString obstacle_to_writing(const QDir& folder) {
    const QString place = QDir::toNativeSeparators(folder.path());
    const QString cure = "\n\nAsk whoever looks after the office's computers to give you write access to " +
                         place + " and everything in it. Kestrowe cannot start until that is put right.";
    // A hidden folder of its own, made and removed through the door, with a file in it.
    std::optional<ConfinedTray> trial;
    try {
        trial.emplace(in_data_folder(folder, folder.path()), ".trial-");
    } catch (const tables::Error&) {
        return "The data folder is read-only, or you have no permission to write to it:\n\n" + place + cure;
    }
    if (const QString file = read_only_file(folder); !file.isEmpty())
        return file + " in the data folder is read-only, or you have no permission to write to it:\n\n" +
               QDir::toNativeSeparators(folder.filePath(file)) + cure;
    try {
        trial->write("trial", "trial");
    } catch (const tables::Error&) {
        return "The data folder is on a disk that is full:\n\n" + place +
               "\n\nMake room on that disk. Kestrowe cannot start until that is put right.";
    }
    std::ignore = trial->remove();
    return {};
}

[[noreturn]] void cannotopen(App& app, const std::exception& error) {
    // The folder is the right one, and writable: only the way the share is mounted stands in the way.
    if (dynamic_cast<const tables::LocksStayLocal*>(&error) != nullptr) {
        tell(app.ui, QString::fromUtf8(error.what()), Icon::stop, "Status");
        app.ui.end_run();
    }
    QString cause = folder_is_there(app.folder) ? obstacle_to_writing(app.folder) : QString();
    if (cause.isEmpty())
        cause = fault_text(error);
    tell(app.ui,
         app.state.show_error_anyway
             ? QString::fromUtf8(error.what())
             : "Fatal Error occured while trying to open data files.\n\nPlease make sure you have selected "
               "the appropriate Drive & Directory.\n\nProcess Aborted!\n\n" +
                   cause,
         Icon::none, "Status");
    app.ui.end_run();
}

/// A mount of a kind that Kestrowe has not been tried on is opened, and named once, at the login.
void name_untried_mount(App& app) {
    if (const tables::MountReach mount = app.database.mount(); mount.reach == tables::LockReach::untried)
        tell(app.ui, QString::fromStdString(tables::untried_mount_text(app.database.folder(), mount)),
             Icon::warning, "Status");
}

} // namespace

void log_in_user(App& app, const QString& name, const Item& below) {
    tables::Cursor users = app.database.open(usesys::table);
    if (!users.has_row())
        throw tables::Error("The table usesys holds no user.");
    Screen screen(app.ui, {.name = name, .frame = Frame::none});
    paint_background(screen, colors::page);
    const auto log_in = [&] {
        if (!user_password_gate(app, users, usesys::enter_prog) || !users.refresh())
            app.ui.end_run();
        go_off_line(app);
        remember_user(app, users);
        if (app.tables.is_open())
            app.tables.set_user(app.state.qm_recno);
        screen.close();
    };
    screen.run(Columns{
        picture(":/pictures/login.svg", {200, 320}),
        sized(Column{heading("Select Your Name From List").size(16).centered(),
                     Grid(users, {column("", usesys::usersname)}).on_choose(log_in).called("Users").stretch(),
                     label("( Dbl Click on selection )").color(colors::muted).centered(), below},
              300)});
}

void v_getpass(App& app, MainWindow& window) {
    try {
        name_untried_mount(app);
        check_for_program_update(app);
        migrate_tables(app, window);
        log_in_user(app, "v_getpass", office_information_button(app));
        remove_old_previews(app.folder);
        app.tables.openfile(app.state.qm_recno);
        app.state.comboname_display = banner_line(app.tables.auto_);
    } catch (const std::exception& error) {
        cannotopen(app, error);
    }
}

} // namespace ksw
