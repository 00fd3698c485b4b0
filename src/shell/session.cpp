// The guards around a module's screen, the idle close and the exit.
#include "shell/session.h"

#include "shell/dialogs.h"
#include "shell/screens.h"
#include "shell/unsaved_figures.h"

namespace ksw {

InModule::InModule(App& app, const QString& whereami, Menu menu)
    : state_(app.state), wherewasi_(state_.whereami), editing_(state_.editing) {
    if (!whereami.isEmpty())
        state_.whereami = whereami;
    if (menu == Menu::greyed)
        state_.editing = true;
}

InModule::~InModule() {
    state_.whereami = wherewasi_;
    state_.editing = editing_;
}

MainScreenHidden::MainScreenHidden(App& app) : app_(app) {
    if (app_.main_screen)
        app_.main_screen->form().hide();
}

MainScreenHidden::~MainScreenHidden() {
    app_.state.marked_case_group.reset();
    if (app_.main_screen)
        app_.main_screen->form().show();
}

void close_when_idle(App& app, forms::Screen& screen, Milliseconds limit, forms::Action close) {
    constexpr Milliseconds tick = std::chrono::minutes(1);
    screen.every(tick, [&app, limit, tick, close = close ? std::move(close) : screen.closer()] {
        app.state.get_out_counter += tick.count();
        if (app.state.get_out_counter >= limit.count())
            close();
    });
}

void go_off_line(App& app) {
    try {
        if (app.tables.is_open())
            static_cast<void>(app.tables.mark_online(false));
    } catch (const tables::Error&) {
        // A flag that stays set is a small matter; a user who cannot leave is not.
    }
}

void exit_program(App& app) {
    if (app.main_screen && !app.main_screen->may_end_run())
        return;
    if (v_yes_no_2(app, "Do You Really Want To Exit Program ?") && may_lose_unsaved_figures(app))
        app.ui.end_run();
}

} // namespace ksw
