// Where the user is, how long the desk has been idle, and how the run ends.
#pragma once

#include "platform/forms/screen.h"
#include "shell/app.h"

namespace ksw {

/// Sets `whereami` and `editing` for as long as a screen is open, and gives them back.
class [[nodiscard]] InModule {
public:
    enum class Menu { as_it_is, greyed };

    /// An empty `whereami` leaves that as it is.
    InModule(App& app, const QString& whereami, Menu menu = Menu::greyed);
    ~InModule();
    InModule(const InModule&) = delete;
    InModule& operator=(const InModule&) = delete;

private:
    RunState& state_;
    QString wherewasi_;
    bool editing_;
};

/// The letter screens take the main screen's place. Afterwards it is back, under a menu without check marks.
class [[nodiscard]] MainScreenHidden {
public:
    explicit MainScreenHidden(App& app);
    ~MainScreenHidden();
    MainScreenHidden(const MainScreenHidden&) = delete;
    MainScreenHidden& operator=(const MainScreenHidden&) = delete;

private:
    App& app_;
};

inline void reset_idle_counter(App& app) {
    app.state.get_out_counter = 0;
}

inline constexpr Milliseconds usual_idle_limit{6'600'000};
/// Each minute adds a minute to `get_out_counter`, and closes the screen, with whatever is open above it,
/// once the counter has reached the limit. `close` takes the place of the plain closing.
void close_when_idle(App& app, forms::Screen& screen, Milliseconds limit = usual_idle_limit,
                     forms::Action close = {});

/// Clears the user's on-line flag, if that can be done; it never fails. Call it before closing the shared
/// tables for good: the end of the run does so only while they are open.
void go_off_line(App& app);
/// Lets the main screen settle the client being edited, then asks "Do You Really Want To Exit Program ?",
/// and on Yes ends the run. Changes that the user has not chosen to save are not saved.
/// To end it without a question, call `app.ui.end_run()`.
void exit_program(App& app);

} // namespace ksw
