// Running the user's actions and letting the program come to rest.
#include "support/windows/user.h"

#include "support/windows/fiber.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace ksw::testing {

// Runs input on fibers, so a handler that opens a modal window can be suspended while the test
// goes on. The suspended ones wait in `waiting_`, last opened last, beside the window they wait
// for. After an input, `perform` lets `settle` resume the last one once its window has gone and
// process events until nothing more changes. `finish` comes last: it reports an unanswered
// message, unless an exception is already unwinding, and ends the run.
User::User(ManualClock& clock)
    : clock_(clock), ui_(clock, {.wait_until_closed = [this](QWidget& window) { wait_until_closed(window); },
                                 .noticed = [this](const QString& text) { notices_ << text; }}) {}

User::~User() {
    finish();
}

void User::finish() {
    if (const QString text = message(); !text.isEmpty() && std::uncaught_exceptions() == 0)
        ADD_FAILURE() << "A message was never answered: " << text.toStdString();
    perform([this] { ui_.run([this] { ui_.end_run(); }); });
}

void User::wait_until_closed(QWidget& window) {
    Fiber* const fiber = Fiber::current().get();
    if (!fiber)
        throw std::logic_error("A modal window must be opened through User::act.");
    waiting_.push_back({Fiber::current(), &window});
    fiber->suspend();
}

void User::perform(std::function<void()> input) {
    std::make_shared<Fiber>(std::move(input))->resume();
    settle();
}

void User::settle() {
    // One round of events can post the next: showing, then layout, then what a resize asks for.
    for (int quiet_rounds = 0; quiet_rounds < 2;) {
        const std::size_t waiting = waiting_.size();
        // The `QPointer` is null once the window is destroyed, so a deleted window counts as
        // closed just like a hidden one.
        if (waiting > 0 && !(waiting_.back().window && waiting_.back().window->isVisible())) {
            const auto fiber = std::move(waiting_.back().fiber);
            waiting_.pop_back();
            fiber->resume();
            quiet_rounds = 0;
        } else {
            // Events get a fiber of their own because a handler they reach may open a modal
            // window, and `wait_until_closed` throws outside a fiber.
            std::make_shared<Fiber>([] { QApplication::processEvents(); })->resume();
            const bool closed =
                waiting > 0 && !(waiting_.back().window && waiting_.back().window->isVisible());
            // Two quiet rounds in a row are needed; a window opened or closed sets the count back
            // to 0.
            quiet_rounds = waiting_.size() == waiting && !closed ? quiet_rounds + 1 : 0;
        }
    }
}

void User::act(forms::Action handler) {
    perform([this, handler = std::move(handler)] { ui_.run(handler); });
}

// The counters are shared because a suspended fiber may still use them after this call has
// returned.
void User::wait(Milliseconds time) {
    // A timer may be waiting in a dialog when its fiber returns here; then there may be more to come.
    const auto left = std::make_shared<Milliseconds>(time);
    const auto reached = std::make_shared<bool>(false);
    while (!*reached) {
        perform([this, left, reached] {
            const std::size_t waiting = waiting_.size();
            const QWidget* const before = window();
            while (!*reached && waiting_.size() == waiting && window() == before &&
                   (waiting == 0 || waiting_.back().window->isVisible()))
                *reached = !clock_.advance_to_next_timer(*left);
        });
    }
}

QStringList User::notices() {
    return std::exchange(notices_, {});
}

QWidget* User::window() const {
    const auto windows = ui_.windows_in_reach();
    return windows.empty() ? nullptr : windows.front();
}

void User::turn_to(QWidget& widget) {
    turned_to_ = widget.window();
    if (!turned_to_->isActiveWindow())
        perform([window = turned_to_] { window->activateWindow(); });
}

} // namespace ksw::testing
