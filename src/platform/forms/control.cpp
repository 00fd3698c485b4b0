// No input reaches a widget until its form has let the user into it.
#include "platform/forms/control.h"

#include "platform/forms/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace ksw::forms {
namespace {

bool only_modifies(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

/// An access key that gets this far belongs to a disabled button, or to none, and Qt would type its letter.
bool is_access_key(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::ShiftModifier) == Qt::AltModifier && !key.text().isEmpty();
}

} // namespace

Control::Control(Form& form, QWidget& widget) : QObject(&widget), form_(form), widget_(widget) {
    watch(widget);
    form.add_control(*this);
}

void Control::watch(QWidget& part) {
    // Qt would hand over the focus on a click before any filter sees the click.
    if (part.focusPolicy() != Qt::NoFocus)
        part.setFocusPolicy(Qt::TabFocus);
    part.setAcceptDrops(false);
    part.installEventFilter(this);
}

bool Control::can_enter() const {
    return widget_.isEnabled() && widget_.isVisibleTo(&form_);
}

bool Control::handle_key(QKeyEvent&) {
    return false;
}

bool Control::admit_click() {
    const bool was_held = QApplication::mouseButtons() != Qt::NoButton;
    // After a dialog the button has long been released, and the widget would wait for that for ever.
    return form_.enter(*this, Qt::MouseFocusReason) &&
           was_held == (QApplication::mouseButtons() != Qt::NoButton);
}

bool Control::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return !admit_click();
    case QEvent::InputMethod:
        return !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty() &&
               !form_.enter(*this, Qt::OtherFocusReason);
    case QEvent::KeyPress: {
        auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
            form_.move_focus(key.key() == Qt::Key_Tab && !key.modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
        if (is_access_key(key))
            return true;
        if (only_modifies(key.key()))
            return false;
        if (key.key() == Qt::Key_Escape)
            return handle_key(key) || form_.press_escape();
        return !form_.enter(*this, Qt::OtherFocusReason) || handle_key(key);
    }
    default:
        return false;
    }
}

} // namespace ksw::forms
