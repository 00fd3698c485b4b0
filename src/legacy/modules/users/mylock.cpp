// The older login, and the terminal lock.
#include "legacy/modules/office_modules.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/startup/startup.h"

#include <QScopedValueRollback>

namespace ksw {

using namespace forms;

// Holds the older login, which is passed on to the shared one, and a lock that keeps the terminal
// on one screen until a password is accepted or the program is quit. The lock's state lives in
// scoped objects, so it ends when the screen's run returns and `mylock` is left.
void getpass_screen(App& app) {
    log_in_user(app, "getpass");
}

void mylock(App& app) {
    const InModule busy(app, {});
    const MainScreenHidden hidden(app);
    // Puts back the earlier value on leaving the function, also when an exception ends it.
    const QScopedValueRollback locked(app.state.terminal_locked, true);
    // Done before the wait for the password, which can last as long as the user is away.
    app.database.unlock_all();

    Screen screen(app.ui, {.name = "mylock", .frame = Frame::none});
    // The run's hot keys do not work in a message.
    screen.mark_as_message();
    const auto enter_password = [&] {
        if (app.toenter.accepts(passwordQ(app, "Please Enter Your Password Below"), app.office))
            screen.close();
        else
            fox_alert1(app, "Invalid Password!  Re-activation Denied");
    };
    screen.run(Column{
        Line{
            picture(":/pictures/padlock_closed.svg", {88, 88}), gap(),
            Column{
                label(
                    "This terminal has been temporarily Shut Down while\nthe User is away from his/her desk.")
                    .bold()
                    .size(14)
                    .color(colors::accent),
                label("To Re-Activate this terminal, you must enter the proper\nPassword for this user.")},
            gap()},
        separator(),
        Buttons{button("&Enter Password", enter_password).on_enter(),
                button("&Quit Program Entirely", [&app] { app.ui.end_run(); })}});
}

} // namespace ksw
