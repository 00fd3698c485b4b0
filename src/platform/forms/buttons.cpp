// Push buttons and icon buttons.
#include "platform/forms/buttons.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/theme.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace ksw::forms {
namespace {

// Builds push and icon buttons whose presses all end in the clicked handler set in build_button.
// ButtonControl turns Enter and access keys into click() and lets mouse presses through to Qt. The
// handler runs inside the form's Ui::run, has the form leave the current box, and calls the action
// only if that succeeds.
class ButtonControl : public Control {
public:
    ButtonControl(Form& form, QAbstractButton& button) : Control(form, button), button_(button) {}

protected:
    // Control::eventFilter has already had the form enter the button when Enter or an arrow gets
    // here. Right and Down move on, Left and Up move back.
    bool handle_key(QKeyEvent& event) override {
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            button_.click();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            form().move_focus(event.key() == Qt::Key_Right || event.key() == Qt::Key_Down);
            return true;
        default:
            return false;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            // Qt would press it a tenth of a second later, after the keys typed meanwhile.
            button_.click();
            return true;
        }
        // A click leaves the current box only when it is complete, and Cancel never does.
        const bool mouse =
            event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        // Passing over the base filter avoids its admit_click, which would ask the form to enter
        // the button at the press; the clicked handler does the leaving.
        return !mouse && Control::eventFilter(watched, event);
    }

private:
    QAbstractButton& button_;
};

class PushButton : public QPushButton {
public:
    explicit PushButton(const ButtonOptions& options) : compact_(options.compact), large_(options.large) {}

    QSize sizeHint() const override {
        const QSize least = minimumSizeHint();
        // A caption 50 wide without an icon needs 62, and 8 more make 70, so 72 applies; one 60
        // wide gets 80.
        return compact_ ? least : QSize(std::max(least.width() + 8, 72), least.height());
    }

    QSize minimumSizeHint() const override {
        // A blank stands in for an empty caption, so that the height is still that of a line.
        const QSize text_size = fontMetrics().size(Qt::TextShowMnemonic, text().isEmpty() ? " " : text());
        const int icon_width = icon().isNull() ? 0 : iconSize().width() + 4;
        return text_size + QSize(12 + icon_width, large_ ? 22 : 9);
    }

private:
    bool compact_, large_;
};

QAbstractButton* make_icon_button() {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIconSize({16, 16});
    button->setFixedSize(21, 21);
    return button;
}

QWidget* build_button(Form& form, const ButtonOptions& options) {
    // A caption that can change gets a push button even if it is empty now, since a later refresh
    // may fill it.
    const bool icon_only = !options.icon.isEmpty() && !options.text.changes() && options.text().isEmpty();
    QAbstractButton* button = icon_only ? make_icon_button() : new PushButton(options);
    if (!options.icon.isEmpty())
        button->setIcon(icon(options.icon));
    button->setStatusTip(options.hint);
    // Qt gives a window's first focus to its first widget that takes any, and Enter would press it unseen.
    if (!options.tab_stop)
        button->setFocusPolicy(Qt::NoFocus);
    (new ButtonControl(form, *button))->set_tab_stop(options.tab_stop);

    const auto set_text = [button](const QString& text) {
        button->setText(text);
        QString plain = text.simplified();
        // Each marker is removed and the character after it skipped, so Save && E&xit becomes Save
        // & Exit.
        for (qsizetype at = plain.indexOf('&'); at >= 0; at = plain.indexOf('&', at + 1))
            plain.remove(at, 1);
        button->setAccessibleName(plain);
    };
    if (options.text.changes())
        form.on_refresh(*button, [set_text, text = options.text] { set_text(text()); });
    else
        set_text(options.text());
    if (options.color) {
        form.on_refresh(*button, [button, source = options.color] {
            // Starting from a fresh palette drops the colour of an earlier refresh when the source
            // now gives an invalid one.
            QPalette palette;
            if (const QColor color = source(); color.isValid())
                palette.setColor(QPalette::Button, color);
            button->setPalette(palette);
        });
    }

    if (options.on_enter)
        form.set_default_button(*button);
    if (options.on_escape)
        form.add_escape_button(*button);
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [&form, action = options.action, cancels = options.cancels] {
                         // abandon_current runs first, yet a cancelling button still needs
                         // leave_current to agree before its action runs.
                         form.ui().run([&] {
                             if (cancels)
                                 form.abandon_current();
                             if (form.leave_current() && action)
                                 action();
                         });
                     });
    return button;
}

} // namespace

Button::Button(ButtonOptions options) : Configured(std::move(options), build_button) {}

Button& Button::before(Check check) {
    // Wraps the action held at this moment, so of two checks the one added last is asked first,
    // and an action set afterwards would replace the checks too.
    return with(&ButtonOptions::action, [check = std::move(check), action = options_->action] {
        if (check())
            action();
    });
}

Button button(Caption text, Action action) {
    return Button({.text = std::move(text), .action = std::move(action)});
}

Button icon_button(QString icon, const QString& tip, Action action) {
    return Button({.action = std::move(action), .icon = std::move(icon), .tab_stop = false})
        .tip(tip)
        .called(tip);
}

} // namespace ksw::forms
