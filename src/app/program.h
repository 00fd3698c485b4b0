// One user's run of the program, from the splash screen to its end.
#pragma once

#include "app/wiring.h"
#include "shell/startup/main_window.h"

namespace ksw {

class Program {
public:
    /// The desk's `screens` are those of the wiring. Both, and all that the desk refers to, must outlive the
    /// program. `ended` is called when the run ends.
    Program(const Desk& desk, const Wiring& wiring, forms::Action ended = {});
    ~Program();

    /// Returns once the main screen stands under the menu, or the run has ended. With a name of the wiring's
    /// `by_name`, it then asks for the master password and opens that screen.
    void v_startup(const QString& run_name = {});

    /// Null until the data folder is known.
    App* app() { return app_.get(); }

private:
    void log_in();
    void open_main_screen();
    /// Names each table that the reads of the last action found out of step, once.
    void tell_found_out_of_step();

    Desk desk_;
    const Wiring& wiring_;
    std::unique_ptr<App> app_;
    MainWindow window_;
    std::unique_ptr<MainScreenHandle> main_screen_;
};

} // namespace ksw
