// The time of day and the timers of a run. Tests set their own clock and move it by hand.
#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace ksw {

using Milliseconds = std::chrono::milliseconds;

/// A running timer; it stops when its handle is destroyed or assigned to, also from its own action.
class [[nodiscard]] Timer {
public:
    struct State {
        std::function<void()> action;
        Milliseconds interval{};
        bool repeats = false;
        bool running = true;
    };

    Timer() = default;
    explicit Timer(std::shared_ptr<State> state) : state_(std::move(state)) {}
    Timer(Timer&&) = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { stop(); }

    bool running() const { return state_ && state_->running; }
    void stop();

private:
    std::shared_ptr<State> state_;
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }

    Timer after(Milliseconds delay, std::function<void()> action);
    /// A timer does not fire again while its action is still running, as it is behind a dialog.
    Timer every(Milliseconds interval, std::function<void()> action);

protected:
    /// Calls `call` once, from the event loop, after the delay.
    virtual void schedule(Milliseconds delay, std::function<void()> call) = 0;

private:
    Timer start(Timer::State state);
    void arm(const std::shared_ptr<Timer::State>& state);
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

protected:
    void schedule(Milliseconds delay, std::function<void()> call) override;
};

/// Stands still until it is moved.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start) : now_(std::move(start)) {}

    QDateTime now() const override { return now_; }
    /// Jumps to that time; timers keep the time that they had left.
    void set(QDateTime time) { now_ = std::move(time); }
    /// Moves on, firing every timer that falls due on the way.
    void advance(Milliseconds time);
    /// Moves on to the next timer within `time`, takes the step off `time` and fires the timer; or, when
    /// there is none, moves on by all of `time` and returns false.
    bool advance_to_next_timer(Milliseconds& time);

protected:
    void schedule(Milliseconds delay, std::function<void()> call) override;

private:
    struct Call {
        Milliseconds due;
        std::function<void()> call;
    };

    QDateTime now_;
    Milliseconds elapsed_{};
    std::vector<Call> calls_;
};

} // namespace ksw
