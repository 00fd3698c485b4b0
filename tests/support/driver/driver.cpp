// Starting the program and taking it through the login.
#include "support/driver/driver.h"

#include "app/program.h"
#include "data/schema/auto.h"
#include "platform/fields/display.h"
#include "platform/tables/file_system.h"

#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>

namespace ksw::testing {

// Sets up one user's desk and takes the real program through its login by the keys and clicks a
// user would make. The constructor builds the table of screens, lets the test replace entries,
// makes the program from it and then plays the login as far as `Start::until` says. After that,
// `open` is the way in for functions that need the running `App`, and `go_to_client` goes through
// it too.
Driver::Driver(Office& office, const Start& start)
    : User(office.clock), workstation(start.workstation ? *start.workstation : office.make_folder()),
      printer(office.make_folder().path()), wiring_(std::make_unique<Wiring>(wire_everything())) {
    if (start.rewire)
        start.rewire(wiring_->screens);
    program_ = std::make_unique<Program>(Desk{ui(), office.clock, start.printer ? *start.printer : printer,
                                              desktop, start.files ? *start.files : tables::system_files(),
                                              wiring_->screens, WorkstationSettings(workstation.path()),
                                              start.launch_folder.value_or(office.folder)},
                                         *wiring_);
    // A constructor that throws gets no destructor, and the waiting start-up must unwind before the program
    // goes.
    auto on_failure = qScopeGuard([this] { finish(); });
    start_up(start);
    on_failure.dismiss();
}

Driver::~Driver() {
    // The body runs before the members are destroyed, so waiting work unwinds while `program_` and
    // `wiring_` still exist. Left to the destructor of `User`, it would come after they are gone.
    finish();
}

void Driver::start_up(const Start& start) {
    // The name is copied because the start-up may still be waiting when the constructor returns,
    // and by then a temporary `Start` is gone.
    perform([this, name = start.run] { program_->v_startup(name); });
    if (start.until == Until::splash)
        return;
    press(Qt::Key_Space);
    if (start.until == Until::login)
        return;
    double_click_line(start.user);
    give_password(start.password);
    if (start.until == Until::reminder_question)
        return;
    answer("Do You Want To Review Your 'Things To Do'?", "No");
    if (!start.run.isEmpty())
        give_password(Office::master_password);
}

App& Driver::app() {
    if (!program_->app())
        throw std::logic_error("The program has no data folder yet.");
    return *program_->app();
}

void Driver::open(std::function<void(App&)> screen) {
    // `app()` is called before the action begins, so a missing data folder throws straight to the
    // caller. The function is moved into the action, which may outlast this call while a window is
    // open.
    act([&app = app(), screen = std::move(screen)] { screen(app); });
}

void Driver::go_to_client(const QString& client_id) {
    open([client_id](App& app) {
        if (!app.tables.auto_.lookup("client_id", whole_key(auto_::client_id, client_id)))
            throw std::logic_error("There is no client " + client_id.toStdString());
        refresh_client_mainscr(app);
    });
}

void Driver::give_password(const QString& password) {
    // Without this check, the password would be typed into whatever window happens to be open.
    if (!message().contains("Password", Qt::CaseInsensitive))
        throw std::runtime_error(
            ("No password is being asked for, in the window \"" + window_name() + "\". " + message())
                .toStdString());
    keys(password + '\n');
}

void Driver::wait_for_page(const QString& text) {
    const auto* browser = window()->findChild<QTextBrowser*>();
    constexpr int patience_ms = 120'000;
    // `qWaitFor` keeps handling events while it waits, which lets the page arrive. A window
    // without a text browser fails at once instead of after the 120 seconds.
    if (!browser || !QTest::qWaitFor([&] { return browser->toPlainText().contains(text); }, patience_ms))
        throw std::runtime_error("No page shows \"" + text.toStdString() + "\".");
}

} // namespace ksw::testing
