// Which control the user is in. That is the form's own notion: Qt's focus comes and goes with every dialog
// and every other program, and none of that enters or leaves a box.
#include "platform/forms/boxes/bound_control.h"
#include "platform/forms/form.h"

#include <QLineEdit>

#include <algorithm>

namespace ksw::forms {

bool Form::enter(Control& control, Qt::FocusReason reason) {
    if (current_ != &control) {
        if (!control.can_enter())
            return false;
        const bool entered = ui_.passes([&] {
            if (!leave_current() || !control.enter())
                return false;
            current_ = &control;
            return true;
        });
        if (!entered || current_ != &control)
            return false;
    }
    control.widget().setFocus(reason);
    return true;
}

bool Form::leave_current() {
    if (!current_)
        return true;
    // Cleared first, so that a leave handler can send the focus elsewhere.
    Control* const control = std::exchange(current_, nullptr);
    return ui_.passes([&] {
        bool left = false;
        ui_.run([&] { left = control->leave(); });
        if (!left) {
            current_ = control;
            control->widget().setFocus(Qt::OtherFocusReason);
        }
        return left;
    });
}

void Form::abandon_current() {
    if (Control* control = std::exchange(current_, nullptr))
        control->abandon();
}

Control* Form::focused_control() const {
    if (current_)
        return current_;
    const QWidget* focused = focusWidget();
    const auto found = std::find_if(controls_.rbegin(), controls_.rend(), [&](const Control* control) {
        return focused && (&control->widget() == focused || control->widget().isAncestorOf(focused));
    });
    return found == controls_.rend() ? nullptr : *found;
}

void Form::move_focus(bool forward) {
    ui_.run([&] {
        Control* const from = focused_control();
        if (!leave_current() || current_ || !isVisible())
            return;
        refresh();
        if (forward && from && from->next_field() && focus(*from->next_field()))
            return;
        std::vector<Control*> order = controls_;
        if (!forward)
            std::reverse(order.begin(), order.end());
        if (const auto start = std::find(order.begin(), order.end(), from); start != order.end())
            std::rotate(order.begin(), start + 1, order.end());
        for (Control* control : order) {
            if (control->is_tab_stop() &&
                enter(*control, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason))
                return;
        }
    });
}

bool Form::focus_where(const std::function<bool(const Control&)>& matches) {
    refresh();
    for (Control* control : controls_) {
        if (control->can_enter() && matches(*control))
            return enter(*control, Qt::TabFocusReason);
    }
    return false;
}

bool Form::focus(const Field& field) {
    return focus_where([&](const Control& control) { return control.field() && *control.field() == field; });
}

bool Form::focus(const QString& name) {
    return focus_where([&](const Control& control) { return control.widget().objectName() == name; });
}

void Form::focus_first() {
    refresh();
    for (Control* control : controls_) {
        if (control->is_tab_stop() && control->can_enter()) {
            control->widget().setFocus(Qt::TabFocusReason);
            // Qt selects the text, as Tab does, only in a window that is active already.
            if (auto* box = qobject_cast<QLineEdit*>(&control->widget()); box && box->inputMask().isEmpty())
                box->selectAll();
            return;
        }
    }
}

const Field* Form::current_field() const {
    const Control* control = focused_control();
    return control && control->can_enter() ? control->field() : nullptr;
}

tables::Value Form::current_value() const {
    const auto* box = dynamic_cast<const BoundControl*>(focused_control());
    return box ? box->read() : tables::Value();
}

bool Form::type_into_current(const tables::Value& value) {
    auto* box = dynamic_cast<BoundControl*>(focused_control());
    return box && box->type_value(value);
}

} // namespace ksw::forms
