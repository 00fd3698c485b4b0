// Building a declaration and keeping its widgets in step with the state.
#include "platform/forms/form.h"

#include "platform/forms/control.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QScopedValueRollback>
#include <QShortcut>

#include <algorithm>
#include <exception>

namespace ksw::forms {

Form::Form(Ui& ui, Scope scope) : ui_(ui), scope_(std::move(scope)) {
    std::erase(ui.forms_, nullptr);
    ui.forms_.emplace_back(this);
    new QVBoxLayout(this);
}

Form::~Form() {
    // Windows opened over this one have their own owners.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            child->setParent(nullptr);
    }
    delete content_;
}

void Form::set_content(const Item& content, int margin) {
    if (content_) {
        // The old widgets stay until the form goes, since one of them may have called this handler.
        layout()->removeWidget(content_);
        content_->hide();
    }
    live_.clear();
    controls_.clear();
    current_ = nullptr;
    default_button_.clear();
    escape_buttons_.clear();

    content_ = content.build(*this);
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->addWidget(content_);
    content_->show();
}

QWidget* Form::build_in(Scope scope, const Item& item) {
    const QScopedValueRollback outer(scope_, std::move(scope));
    return item.build(*this);
}

void Form::enable_when(QWidget& widget, Condition condition) {
    live_[&widget].enabled.push_back(std::move(condition));
}

void Form::show_when(QWidget& widget, Condition condition) {
    live_[&widget].visible = std::move(condition);
}

void Form::on_refresh(QWidget& widget, Action update) {
    live_[&widget].updates.push_back(std::move(update));
}

void Form::refresh() {
    if (refreshing_ || !content_)
        return;
    const QScopedValueRollback once(refreshing_, true);
    refresh(*content_);
    if (current_ && !current_->can_enter())
        abandon_current();
}

void Form::refresh(QWidget& widget) {
    const auto live = live_.constFind(&widget);
    if (live != live_.cend() && live->visible)
        widget.setVisible(live->visible());
    if (widget.isHidden() && widget.testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    // One field that cannot be read must not leave the boxes after it showing the row before.
    std::exception_ptr fault;
    const auto attempt = [&fault](const auto& step) {
        try {
            step();
        } catch (const std::exception&) {
            fault = fault ? fault : std::current_exception();
        }
    };
    if (live != live_.cend()) {
        attempt([&] {
            if (!live->enabled.empty())
                widget.setEnabled(std::all_of(live->enabled.begin(), live->enabled.end(),
                                              [](const Condition& condition) { return condition(); }));
            for (const Action& update : live->updates)
                update();
        });
    }
    const QObjectList children = widget.children();
    for (QObject* child : children) {
        if (child->isWidgetType())
            attempt([&] { refresh(*static_cast<QWidget*>(child)); });
    }
    if (fault)
        std::rethrow_exception(fault);
}

void Form::set_covered(bool covered) {
    if (on_covered_)
        on_covered_(covered);
}

void Form::hot_key(const QKeySequence& key, Action action) {
    for (QShortcut* earlier : findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        if (earlier->key() == key)
            earlier->setEnabled(false);
    }
    connect(new QShortcut(key, this), &QShortcut::activated, this,
            [this, action = std::move(action)] { ui_.run(action); });
}

void Form::every(Milliseconds interval, Action action) {
    timers_.push_back(ui_.every(interval, std::move(action)));
}

void Form::after(Milliseconds delay, Action action) {
    std::erase_if(timers_, [](const Timer& timer) { return !timer.running(); });
    timers_.push_back(ui_.after(delay, std::move(action)));
}

void Form::set_default_button(QAbstractButton& button) {
    default_button_ = &button;
}

void Form::add_escape_button(QAbstractButton& button) {
    escape_buttons_.emplace_back(&button);
}

void Form::press_enter() {
    if (default_button_ && default_button_->isEnabled() && default_button_->isVisible())
        default_button_->click();
    else
        move_focus();
}

bool Form::press_escape() {
    for (const auto& button : escape_buttons_) {
        if (button && button->isEnabled() && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace ksw::forms
