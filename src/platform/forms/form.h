// A live declaration: its widgets, the control that the user is in, and what they show.
#pragma once

#include "platform/forms/edit_policy.h"
#include "platform/forms/item.h"
#include "platform/forms/ui.h"

#include <QHash>
#include <QKeySequence>

class QAbstractButton;

namespace ksw::forms {

class Control;

/// A form shows state; it holds none. Handlers change rows and variables, and after each of them the form
/// reads its fields, captions and conditions again. Nothing is enabled, hidden or redrawn by hand.
///
/// `Screen` is a form in a window of its own; a bare `Form` can be set into any other widget.
class Form : public QWidget {
public:
    explicit Form(Ui& ui, Scope scope = {});
    ~Form() override;

    Ui& ui() const { return ui_; }
    /// Builds the declaration, in place of any earlier one.
    void set_content(const Item& content, int margin = 10);
    /// Needed only to show new state in the middle of a handler, such as before a message.
    void refresh();

    /// Moves the focus as the user would, to the first visible box on that field or the item of that name.
    /// False when there is none, or a handler vetoed.
    bool focus(const Field& field);
    bool focus(const QString& name);
    /// Rests the focus on the first control, whose handlers run only when the user starts to work in it.
    void focus_first();
    /// Moves on as Tab does, or back.
    void move_focus(bool forward = true);
    /// Runs the leave handlers of the control that the user is in. False when they vetoed.
    bool leave_current();
    /// Leaves that control without its handlers, as Cancel does.
    void abandon_current();
    /// The field of the box that has the focus, or null.
    const Field* current_field() const;
    /// The value in that box; blank when there is none.
    tables::Value current_value() const;
    /// Puts a value into that box as if it had been typed. False when the box does not take it.
    bool type_into_current(const tables::Value& value);

    /// These last as long as the form, and a later key replaces an earlier one.
    void hot_key(const QKeySequence& key, Action action);
    void every(Milliseconds interval, Action action);
    void after(Milliseconds delay, Action action);
    /// Called when a modal screen (not a mere message) opens over the form, and when it has closed.
    void on_covered(std::function<void(bool covered)> handler) { on_covered_ = std::move(handler); }

    // For items, while they build themselves.

    const Scope& scope() const { return scope_; }
    QWidget* build_in(Scope scope, const Item& item);
    void enable_when(QWidget& widget, Condition condition);
    void show_when(QWidget& widget, Condition condition);
    /// Called at each refresh while the widget is shown, before those of its children.
    void on_refresh(QWidget& widget, Action update);
    void set_default_button(QAbstractButton& button);
    void add_escape_button(QAbstractButton& button);

    // For controls.

    void add_control(Control& control) { controls_.push_back(&control); }
    bool enter(Control& control, Qt::FocusReason reason);
    bool is_current(const Control& control) const { return current_ == &control; }
    /// Enter presses the default button or else moves on.
    void press_enter();
    /// False when the form has no use for the key.
    virtual bool press_escape();

private:
    friend class Ui;

    struct Live {
        std::vector<Condition> enabled;
        Condition visible;
        std::vector<Action> updates;
    };

    void refresh(QWidget& widget);
    void set_covered(bool covered);
    Control* focused_control() const;
    bool focus_where(const std::function<bool(const Control&)>& matches);

    Ui& ui_;
    Scope scope_;
    QWidget* content_ = nullptr;
    QHash<const QObject*, Live> live_;
    std::vector<Control*> controls_; ///< In tab order, which is the order of the declaration.
    Control* current_ = nullptr;
    QPointer<QAbstractButton> default_button_;
    std::vector<QPointer<QAbstractButton>> escape_buttons_;
    std::vector<Timer> timers_;
    std::function<void(bool)> on_covered_;
    bool refreshing_ = false;
};

} // namespace ksw::forms
