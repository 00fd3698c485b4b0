// The login.
#include "data/client.h"
#include "data/file_names.h"
#include "data/schema/usesys.h"
#include "platform/forms/kit.h"
#include "shell/gates.h"
#include "shell/screens.h"
#include "shell/session.h"
#include "shell/startup/startup.h"

namespace ksw {

using namespace forms;

namespace {

void remember_user(RunState& state, const tables::Cursor& user) {
    state.qm_recno = user.record_number();
    state.comp_user = upper(user[usesys::users_init]);
    state.sender = user[usesys::usersname];
    state.longuser = upper(state.sender);
    state.qm_filename = safe_file_name(state.longuser.trimmed().replace(' ', '_') + ".msg");
}

/// A file that somebody still holds open stays for the next login.
void remove_old_previews(const QDir& folder) {
    for (const QString& name : folder.entryList({"temp_tickler*.pdf", "temp_formletter_*.*"}, QDir::Files))
        QFile::remove(folder.filePath(name));
}

class Login {
public:
    explicit Login(App& app)
        : app_(app), users_(app.database.open(usesys::table)),
          screen_(app.ui, {.name = "v_getpass", .frame = Frame::none}) {
        if (!users_.has_row())
            throw tables::Error("The table usesys holds no user.");
        paint_background(screen_, colors::page);
    }

    void run() { screen_.run(content()); }

private:
    Item content() {
        return Columns{
            picture(":/pictures/login.svg", {200, 320}),
            sized(Column{heading("Select Your Name From List").size(16).centered(),
                         Grid(users_, {column("", usesys::usersname)})
                             .on_choose([this] { log_in(); })
                             .called("Users")
                             .stretch(),
                         label("( Dbl Click on selection )").color(colors::muted).centered(),
                         Buttons{
                             button("Enter Your Office Information", [this] { enter_office_information(); })
                                 .enabled_when([this] { return app_.screens.v_getpass_setup != nullptr; })}},
                  300)};
    }

    void log_in() {
        if (!user_password_gate(app_, users_, usesys::enter_prog))
            app_.ui.end_run();
        remember_user(app_.state, users_);
        screen_.close();
    }

    void enter_office_information() {
        reset_idle_counter(app_);
        if (ask(app_.ui, "Are You Sure You Are Ready To Add Your Office Information At This Time?",
                "Add New Law Office Information"))
            app_.screens.v_getpass_setup(app_);
    }

    App& app_;
    tables::Cursor users_;
    Screen screen_;
};

[[noreturn]] void cannotopen(App& app, const std::exception& error) {
    tell(app.ui,
         app.state.show_error_anyway ? QString::fromUtf8(error.what())
                                     : "Fatal Error occured while trying to open data files.\n\nPlease make "
                                       "sure you have selected the "
                                       "appropriate Drive & Directory.\n\nProcess Aborted!",
         Icon::none, "Status");
    app.ui.end_run();
}

} // namespace

void v_getpass(App& app, MainWindow& window) {
    try {
        check_for_program_update(app);
        migrate_tables(app, window);
        Login(app).run();
        remove_old_previews(app.folder);
        app.tables.openfile(app.state.qm_recno);
        app.state.comboname_display = banner_line(app.tables.auto_);
    } catch (const std::exception& error) {
        cannotopen(app, error);
    }
}

} // namespace ksw
