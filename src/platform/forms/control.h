// What a form knows of each widget that takes the focus. Only the kit's own items need this.
#pragma once

#include "platform/fields/field.h"

#include <QWidget>

class QKeyEvent;

namespace ksw::forms {

class Form;

/// Routes a widget's keys and clicks through its form, so that leaving one control and entering the next
/// can be vetoed *before* Qt moves the focus. Owned by the widget.
class Control : public QObject {
public:
    Control(Form& form, QWidget& widget);

    Form& form() const { return form_; }
    QWidget& widget() const { return widget_; }
    /// For the inner parts of a widget, which get their own events.
    void watch(QWidget& part);

    virtual bool can_enter() const;
    bool is_tab_stop() const { return tab_stop_; }
    void set_tab_stop(bool stop) { tab_stop_ = stop; }
    virtual const Field* field() const { return nullptr; }
    /// Where Tab leads, when that is not the next control.
    virtual const Field* next_field() const { return nullptr; }

    /// These two run inside `Ui::run`, and veto by returning false.
    virtual bool enter() { return true; }
    virtual bool leave() { return true; }
    /// Left without any handler: typing that never reached the row is dropped.
    virtual void abandon() {}

protected:
    /// Sees a key before the widget does; true when it was used up.
    virtual bool handle_key(QKeyEvent& event);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool admit_click();

    Form& form_;
    QWidget& widget_;
    bool tab_stop_ = true;
};

} // namespace ksw::forms
