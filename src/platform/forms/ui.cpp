// Running handlers and keeping the stack of windows.
#include "platform/forms/ui.h"

#include "platform/forms/form.h"
#include "platform/forms/messages.h"

#include <QApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

namespace ksw::forms {
namespace {

// Runs handlers and keeps the modal and modeless windows in order. Handlers nest, counted by
// `depth_`, and only the outermost refreshes the forms. A modal window waits inside the handler
// that opened it, with the count set back to 0, so that its own handlers refresh too. Ending the
// run hides the windows and throws `RunEnded`; as each modal wait returns, `show_modal` throws it
// again, until the outermost handler has unwound.
class WaitUntilClosed : public QEventLoop {
public:
    explicit WaitUntilClosed(QWidget& window) {
        window.installEventFilter(this);
        // A handler may have closed the window already; no further hide event would then come to
        // end the loop.
        if (window.isVisible())
            exec();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // Minimising hides a window too, but that event comes from the system.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            quit();
        return false;
    }
};

bool descends_from(const QWidget* widget, const QWidget* ancestor) {
    while (widget && widget != ancestor)
        widget = widget->parentWidget();
    // A null ancestor is never matched: the climb runs off the top and the answer is false.
    return widget != nullptr;
}

} // namespace

Ui::Ui(Clock& clock, Host host) : clock_(clock), host_(std::move(host)) {
    if (!host_.wait_until_closed)
        host_.wait_until_closed = [](QWidget& window) { const WaitUntilClosed wait(window); };
    qApp->installEventFilter(this);
}

Ui::~Ui() {
    hide_notice();
}

bool Ui::attempt(const Action& handler) {
    const QScopedValueRollback depth(depth_, depth_ + 1);
    try {
        QString fault;
        try {
            handler();
            // An inner `run` swallows `RunEnded`, so a handler can reach its last line after the
            // run has ended. That does not count as finished.
            return !ended_;
        } catch (const std::exception& error) {
            fault = words_for(error);
        }
        // Told outside the inner `try` but inside the outer one, so a run that ends while the
        // message is open is caught here as well.
        tell(*this, "This could not be completed:\n\n" + fault, Icon::stop, "Error");
    } catch (const RunEnded&) {
    }
    return false;
}

QString Ui::words_for(const std::exception& error) const {
    return fault_words_ ? fault_words_(error) : QString::fromUtf8(error.what());
}

bool Ui::run(const Action& handler) {
    if (ended_)
        return false;
    const bool finished = !handler || attempt(handler);
    if (depth_ == 0 && !ended_) {
        // Going through `attempt` turns a fault in the refresh into a message, and raises the
        // depth so that a `run` called from within does not start another refresh.
        attempt([this] { refresh(); });
        // Keys typed into a box would go to a message that opened between them: it waits until the user
        // clicks, or presses a key that does not type.
        if (after_each_action_ && !ended_ && !typing_)
            attempt(after_each_action_);
        // Not at once: the handler may have been called by a widget of the window that it closed.
        if (!modeless_windows_.empty())
            QMetaObject::invokeMethod(
                this, [this] { release_closed_windows(); }, Qt::QueuedConnection);
    }
    return finished;
}

bool Ui::passes(const Check& handler) {
    bool agreed = false;
    return run([&] { agreed = handler(); }) && agreed;
}

Timer Ui::after(Milliseconds delay, Action action) {
    return clock_.after(delay, [this, action = std::move(action)] { run(action); });
}

Timer Ui::every(Milliseconds interval, Action action) {
    return clock_.every(interval, [this, action = std::move(action)] {
        if (jobs_ == 0)
            run(action);
    });
}

void Ui::refresh() {
    // A refresh may destroy other forms, so the list holds guarded pointers and each is tested
    // just before use.
    for (const auto& form : forms_in_reach()) {
        if (form)
            form->refresh();
    }
    std::erase_if(updates_, [](const auto& update) { return !update.first; });
    for (const auto& update : updates_)
        update.second();
}

void Ui::on_refresh(QObject& owner, Action update) {
    update();
    updates_.emplace_back(&owner, std::move(update));
}

bool Ui::leave_current() {
    const auto forms = forms_in_reach();
    return std::all_of(forms.begin(), forms.end(),
                       [](const auto& form) { return !form || form->leave_current(); });
}

bool Ui::in_reach(const QWidget& widget) const {
    // Modeless windows opened from the top modal window are its children, so they stay usable
    // beside it.
    return widget.isVisible() && (modal_windows_.empty() || descends_from(&widget, modal_windows_.back()));
}

std::vector<QPointer<Form>> Ui::forms_in_reach() const {
    std::vector<QPointer<Form>> forms;
    std::copy_if(forms_.begin(), forms_.end(), std::back_inserter(forms),
                 [this](const auto& form) { return form && in_reach(*form); });
    return forms;
}

std::vector<QWidget*> Ui::windows_in_reach() const {
    std::vector<QWidget*> windows;
    // If A and then B were opened beside the main window, the result is B, A, main window.
    for (auto it = modeless_windows_.rbegin(); it != modeless_windows_.rend(); ++it) {
        if (it->window && in_reach(*it->window))
            windows.push_back(it->window);
    }
    QWidget* base = modal_windows_.empty() ? main_window_.data() : modal_windows_.back();
    if (base && base->isVisible())
        windows.push_back(base);
    return windows;
}

QWidget* Ui::top_window() const {
    for (QWidget* window : windows_in_reach()) {
        if (window == QApplication::activeWindow() && window->windowType() != Qt::Tool)
            return window;
    }
    return modal_windows_.empty() ? main_window_.data() : modal_windows_.back();
}

bool Ui::owns(const QWidget* widget) const {
    return descends_from(widget, modal_windows_.empty() ? nullptr : modal_windows_.front()) ||
           descends_from(widget, main_window_);
}

void Ui::adopt(QWidget& window) const {
    // The flags must be passed along: without them `setParent` would turn the window into a plain
    // child widget inside its parent.
    window.setParent(top_window(), window.windowFlags());
}

void Ui::show_modal(QWidget& window, bool is_message) {
    if (ended_)
        throw RunEnded{};
    // Collected before the new window joins the stack, since afterwards only that window's own
    // forms would be in reach.
    const auto covered = is_message ? std::vector<QPointer<Form>>() : forms_in_reach();
    for (const auto& form : covered)
        form->set_covered(true);
    adopt(window);
    // Window-modal blocks the whole family of windows, and only this user's.
    window.setWindowModality(Qt::WindowModal);
    {
        modal_windows_.push_back(&window);
        // The caller's handler is still under way, but inside the dialog counting starts afresh.
        // Both this and the stack entry are undone even when an exception leaves the block.
        const QScopedValueRollback depth(depth_, 0);
        const auto leave = qScopeGuard([this] { modal_windows_.pop_back(); });
        window.show();
        window.activateWindow();
        // An empty handler still causes a refresh, so the dialog shows current values before the
        // wait begins.
        run({});
        host_.wait_until_closed(window);
    }
    if (ended_)
        throw RunEnded{};
    if (QWidget* below = window.parentWidget(); below && below->isVisible())
        below->activateWindow();
    for (const auto& form : covered) {
        if (form)
            form->set_covered(false);
    }
}

void Ui::show_modeless(QWidget& window, std::shared_ptr<void> owner) {
    adopt(window);
    modeless_windows_.push_back({&window, std::move(owner)});
    window.show();
    window.activateWindow();
}

void Ui::close(QWidget& window) {
    // Works from a copy, topmost first; the real stack shrinks only as each `show_modal` returns.
    // With A, B over A and C over B, closing B hides C and B and leaves A.
    const auto modal_windows = modal_windows_;
    for (auto it = modal_windows.rbegin(); it != modal_windows.rend(); ++it) {
        if (descends_from(*it, &window))
            (*it)->hide();
    }
    window.hide();
}

void Ui::release_closed_windows() {
    // An owner may hold a screen whose code is still on the call stack. Inside a modal window the
    // depth can be 0 while the opener's handler waits further down, hence the second test.
    if (depth_ > 0 || !modal_windows_.empty())
        return;
    std::erase_if(modeless_windows_,
                  [](const Modeless& open) { return !open.window || !open.window->isVisible(); });
}

void Ui::end_run() {
    // The windows are taken down once; later calls only throw. `ended_` is set before anything is
    // hidden, so that the waits that return find it true.
    if (!std::exchange(ended_, true)) {
        hide_notice();
        if (!modal_windows_.empty())
            close(*modal_windows_.front());
        for (QWidget* window : windows_in_reach())
            window->hide();
        for (const Modeless& open : modeless_windows_) {
            if (open.window)
                open.window->hide();
        }
        if (main_window_)
            main_window_->hide();
        if (on_end_)
            on_end_();
    }
    throw RunEnded{};
}

} // namespace ksw::forms
