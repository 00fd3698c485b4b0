// Repeating timers are chains of single calls, so a clock only has to supply those.
#include "platform/fields/clock.h"

#include <QTimer>

#include <algorithm>

namespace ksw {

// Shares one state between the Timer handle and the call that is scheduled for it: the handle owns
// the state, the call holds it weakly, so a dropped or stopped timer lets its pending call pass
// without effect. A repeating timer schedules its next call through the clock, which must
// therefore outlive it. SystemClock leaves the waiting to Qt, and ManualClock lists the calls
// until it is moved.
Timer& Timer::operator=(Timer&& other) noexcept {
    stop();
    state_ = std::move(other.state_);
    return *this;
}

void Timer::stop() {
    if (state_)
        state_->running = false;
}

Timer Clock::after(Milliseconds delay, std::function<void()> action) {
    return start({.action = std::move(action), .interval = delay});
}

Timer Clock::every(Milliseconds interval, std::function<void()> action) {
    return start({.action = std::move(action), .interval = interval, .repeats = true});
}

Timer Clock::start(Timer::State state) {
    auto shared = std::make_shared<Timer::State>(std::move(state));
    arm(shared);
    return Timer(std::move(shared));
}

void Clock::arm(const std::shared_ptr<Timer::State>& state) {
    schedule(state->interval, [this, handle = std::weak_ptr(state)] {
        // The lock keeps the action alive while it runs, even when it destroys its own handle.
        const auto timer = handle.lock();
        if (!timer || !timer->running)
            return;
        timer->running = timer->repeats;
        timer->action();
        // Armed after the action, so an interval of 1000 ms and an action of 300 ms fire about
        // every 1300 ms.
        if (timer->running)
            arm(timer);
    });
}

void SystemClock::schedule(Milliseconds delay, std::function<void()> call) {
    QTimer::singleShot(delay, Qt::PreciseTimer, std::move(call));
}

void ManualClock::schedule(Milliseconds delay, std::function<void()> call) {
    calls_.push_back({elapsed_ + delay, std::move(call)});
}

void ManualClock::advance(Milliseconds time) {
    while (advance_to_next_timer(time)) {
    }
}

bool ManualClock::advance_to_next_timer(Milliseconds& time) {
    const auto next = std::min_element(calls_.begin(), calls_.end(),
                                       [](const Call& a, const Call& b) { return a.due < b.due; });
    // With 100 ms elapsed, a call due at 250 and 200 to go, the step is 150 and 50 remain.
    const bool due = next != calls_.end() && next->due - elapsed_ <= time;
    const Milliseconds step = due ? next->due - elapsed_ : time;
    elapsed_ += step;
    now_ = now_.addMSecs(step.count());
    time -= step;
    if (due) {
        // Taken out first, since the call may schedule another and so invalidate `next`.
        const auto call = std::move(next->call);
        calls_.erase(next);
        call();
    }
    return due;
}

} // namespace ksw
