// The idle counter needs no second timer behind it: ending the run unwinds every dialog and cannot fail.
#include "mainscreen/parts/timers.h"

#include "data/marker_files.h"
#include "data/passwords.h"
#include "platform/forms/messages.h"

namespace ksw {
namespace {

using namespace std::chrono_literals;

// Both one-minute timers count in these ticks: the idle counter grows by `tick.count()` and the
// grace counter by one, so a changed `tick` also changes how long `grace_minutes` lasts.
constexpr Milliseconds tick = 1min;
// At one tick a minute the limit is reached on the 360th tick after the counter stood at zero.
constexpr Milliseconds idle_limit = 6h;
constexpr int grace_minutes = 10;

} // namespace

RunTimers::RunTimers(App& app) : app_(app) {
    // The callbacks hold `this`, so the object must stay where it was built; the header deletes
    // copying for that reason.
    idle_ = app.ui.every(tick, [this] {
        app_.state.get_out_counter += tick.count();
        log_out_if_idle();
    });
    grace_ = app.ui.every(tick, [this] { count_grace_minute(); });
    reminder_ = app.ui.every(30min, [this] { remind_of_master_password(); });
}

void RunTimers::log_out_if_idle() {
    if (app_.state.get_out_counter >= idle_limit.count())
        app_.ui.end_run();
}

void RunTimers::count_grace_minute() {
    // The counter runs on even while `super_pass` is false and starts over at every tenth tick.
    // Only a grace that begins with the counter at zero therefore lasts its nine to ten minutes.
    if (++app_.state.super_counter >= grace_minutes) {
        app_.state.super_pass = false;
        app_.state.super_counter = 0;
    }
}

void RunTimers::remind_of_master_password() {
    // At a locked terminal it would tell a passer-by that the default password works.
    if (app_.state.terminal_locked || has_marker(app_.folder, marker::developer) ||
        !check_password(app_.tables.settings, settings::sec_chk, app_.office.default_master_password(),
                        app_.office))
        return;
    for (const char* text :
         {"Important! A supervisor in your office needs to change the default Master Password for this "
          "program.\n\nFor your own protection, this reminder will continue to POP UP until this critical "
          "security matter is taken care of.",
          "To make these changes, the supervisor should go to menu option {UTILITIES} and then to {Change "
          "Supervisor Password}."})
        forms::choose(app_.ui,
                      {.text = text, .icon = forms::Icon::information, .title = "Status", .time = 15s});
}

} // namespace ksw
