// One user's windows: which is on top, how a handler is run, and how the run ends.
#pragma once

#include "platform/fields/clock.h"
#include "platform/forms/handlers.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <map>

namespace ksw::forms {

class Form;

/// Unwinds every handler once the run has ended. Deliberately no `std::exception`: only the kit catches it.
struct RunEnded {};

/// What the test driver puts in place of the real event loop, and how it hears of notices.
struct Host {
    /// Returns once the window is hidden.
    std::function<void(QWidget&)> wait_until_closed;
    std::function<void(const QString&)> noticed;
};

class Ui : public QObject {
public:
    explicit Ui(Clock& clock, Host host = {});
    ~Ui() override;

    Clock& clock() const { return clock_; }

    /// Runs a handler. An exception becomes a message, with the user's typing still there; afterwards the
    /// forms in reach show the new state. Every call from Qt into our code goes through here. Returns
    /// whether the handler came to its end.
    bool run(const Action& handler);
    /// As `run`; a handler that failed has vetoed.
    bool passes(const Check& handler);
    /// Timers whose actions go through `run`. They go on firing behind dialogs.
    Timer after(Milliseconds delay, Action action);
    Timer every(Milliseconds interval, Action action);

    /// How `run` words the fault that ended a handler: the program knows the cures of its files, and the kit
    /// does not. `what()` until this is set.
    using FaultWords = std::function<QString(const std::exception&)>;
    void word_faults_with(FaultWords words) { fault_words_ = std::move(words); }
    QString words_for(const std::exception& error) const;

    /// Called after every action of the user and every timer's, once the forms show the new state and no
    /// handler is under way, so that what a read has found is told at once, whichever screen read it, and
    /// never in the middle of a handler, nor while the user types into a box, where a box would take the keys
    /// that follow.
    void after_each_action(Action action) { after_each_action_ = std::move(action); }

    /// Redisplays the forms that no modal window covers.
    void refresh();
    /// Calls `update` at every refresh, covered or not, while `owner` lives.
    void on_refresh(QObject& owner, Action update);
    /// Runs the leave handlers of the box being edited, as a menu command must first. False if vetoed.
    bool leave_current();

    void set_main_window(QWidget* window) { main_window_ = window; }
    QWidget* main_window() const { return main_window_; }
    /// The window that the user is working in; null before there is any.
    QWidget* top_window() const;
    /// The visible windows that take input, the foremost first.
    std::vector<QWidget*> windows_in_reach() const;
    bool in_modal_window() const { return !modal_windows_.empty(); }
    bool owns(const QWidget* widget) const;

    /// Shows a window over the top one and returns when it has been closed. Unless it is only a message,
    /// the forms below hear that they were covered and uncovered.
    void show_modal(QWidget& window, bool is_message = false);
    /// Shows a window beside the others. `owner` is kept alive until the window has been closed.
    void show_modeless(QWidget& window, std::shared_ptr<void> owner);
    /// Hides a window, and the modal windows above it.
    void close(QWidget& window);
    /// Lets go of the owners of closed modeless windows. It happens by itself while the run lasts.
    void release_closed_windows();

    /// A line of text over the top window that takes no focus and goes with the next key or click, or when
    /// the time is up.
    void show_notice(const QString& text, Milliseconds time);
    /// From now on that key types the character, in preference to any menu that uses it.
    void type_with(QKeyCombination key, QChar character);
    /// From now on that key runs the action, with the form that the user is in, in every window.
    void hot_key(QKeyCombination key, std::function<void(Form&)> action);
    /// All that those two have bound, for putting it back later.
    using Keys = std::map<int, std::function<void(QWidget& focused)>>;
    const Keys& keys() const { return keys_; }
    void set_keys(Keys keys) { keys_ = std::move(keys); }

    /// Closes every window and unwinds the handlers under way, however deeply their dialogs are nested.
    [[noreturn]] void end_run();
    bool ended() const { return ended_; }
    /// Called once, by `end_run`.
    void on_end(Action action) { on_end_ = std::move(action); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Form;
    friend class Progress;

    struct Modeless {
        QPointer<QWidget> window;
        std::shared_ptr<void> owner;
    };

    bool attempt(const Action& handler);
    bool in_reach(const QWidget& widget) const;
    std::vector<QPointer<Form>> forms_in_reach() const;
    void adopt(QWidget& window) const;
    void hide_notice();

    Clock& clock_;
    Host host_;
    FaultWords fault_words_;
    Action after_each_action_;
    QPointer<QWidget> main_window_;
    std::vector<QWidget*> modal_windows_;
    std::vector<Modeless> modeless_windows_;
    std::vector<QPointer<Form>> forms_;
    std::vector<std::pair<QPointer<QObject>, Action>> updates_;
    Keys keys_;
    QPointer<QWidget> notice_;
    Timer notice_timer_;
    Action on_end_;
    int depth_ = 0; ///< Handlers under way in the top window.
    /// Whether the user's last input was a key that types into a box.
    bool typing_ = false;
    int jobs_ = 0; ///< Long jobs under way; repeating timers skip their turns meanwhile.
    bool ended_ = false;
};

} // namespace ksw::forms
