// Buttons. However one is pressed, the box that the user is in is left first, and may veto.
#pragma once

#include "platform/forms/labels.h"

namespace ksw::forms {

struct ButtonOptions {
    Caption text;
    Action action;
    QString icon, hint;
    bool cancels = false, on_enter = false, on_escape = false, tab_stop = true, compact = false,
         large = false;
    std::function<QColor()> color;
};

class Button : public Configured<Button, ButtonOptions> {
public:
    explicit Button(ButtonOptions options);

    /// Skips the leave handlers, so that bad input cannot stand in the way of giving up.
    Button& cancels() { return with(&ButtonOptions::cancels, true); }
    /// The default button: Enter presses it from any one-line box.
    Button& on_enter() { return with(&ButtonOptions::on_enter, true); }
    /// Escape presses it, while it is enabled and shown.
    Button& on_escape() { return with(&ButtonOptions::on_escape, true); }
    /// Asked at each press, ahead of the action; a veto leaves the action out.
    Button& before(Check check);
    Button& no_tab() { return with(&ButtonOptions::tab_stop, false); }
    /// No wider than its caption.
    Button& compact() { return with(&ButtonOptions::compact, true); }
    Button& large() { return with(&ButtonOptions::large, true); }
    Button& icon(QString name) { return with(&ButtonOptions::icon, std::move(name)); }
    /// For the status bar.
    Button& hint(QString text) { return with(&ButtonOptions::hint, std::move(text)); }
    /// An invalid colour is the usual one.
    Button& color(std::function<QColor()> source) { return with(&ButtonOptions::color, std::move(source)); }
};

/// "&" marks the access key; "&&" is an ampersand.
Button button(Caption text, Action action);
/// A small picture beside a box, outside the tab order. The tip is also its accessible name.
Button icon_button(QString icon, const QString& tip, Action action);

} // namespace ksw::forms
