// What all boxes share: reading the value, the edit policy, the handlers, and writing the value.
#pragma once

#include "platform/forms/boxes.h"
#include "platform/forms/control.h"
#include "platform/forms/edit_policy.h"

namespace ksw::forms {

class BoundControl : public Control {
public:
    BoundControl(Form& form, QWidget& widget, BoxOptions options);

    bool can_enter() const override;
    const Field* field() const override { return &options_.binding.field; }
    const Field* next_field() const override { return options_.next ? &*options_.next : nullptr; }
    bool enter() override;
    bool leave() override;
    void abandon() override;
    tables::Value read() const;
    bool type_value(const tables::Value& value);

protected:
    virtual void show(const tables::Value& value) = 0;
    /// Nothing while the typing is not yet a value, such as half a date.
    virtual std::optional<tables::Value> typed() const = 0;
    virtual void show_read_only(bool read_only) = 0;
    /// What to say when the box is left while `typed` gives nothing.
    virtual QString complaint() const { return {}; }
    virtual bool is_full() const { return false; }

    /// To be called for each change that the user makes. A pick is complete without leaving the box.
    void changed_by_user(bool picked = false);
    /// Says so, and returns true, when the text holds a character that the tables cannot.
    bool refuses(const QString& text) const;
    /// Mends a one-line box's text of its control characters, and says so when it had any.
    void keep_to_one_line(QString& text, int& caret) const;
    /// The most characters that the box takes; 0 for no limit.
    int limit() const;
    const BoxOptions& options() const { return options_; }
    const tables::Value& value() const { return known_; }
    bool is_showing() const { return showing_; }

    bool handle_key(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool is_variable() const { return options_.binding.read != nullptr; }
    bool is_read_only() const;
    Row* row() const;
    void write(const tables::Value& value);
    void load();
    void display(const tables::Value& value);
    bool admit_change();
    bool finish_edit();

    BoxOptions options_;
    Scope scope_;
    tables::Value known_;    ///< What the binding held when it was last read or written.
    tables::Value on_entry_; ///< What Escape goes back to after a veto.
    std::optional<bool> shown_read_only_;
    std::optional<RecordNumber> unreadable_row_;
    bool loaded_ = false, edited_ = false, vetoed_ = false, showing_ = false;
};

QWidget* build_line_box(Form& form, const BoxOptions& options);
QWidget* build_list_box(Form& form, const BoxOptions& options);
QWidget* build_memo_box(Form& form, const BoxOptions& options);
QWidget* build_check_box(Form& form, const BoxOptions& options);

/// Greys the background of a box that takes no change.
void shade(QWidget& box, bool read_only);

} // namespace ksw::forms
