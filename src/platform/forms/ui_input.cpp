// What listens to every key and click of the run: the transient notice and the hot keys.
#include "platform/forms/own_keys.h"
#include "platform/forms/screen.h"
#include "platform/forms/theme.h"
#include "platform/forms/ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace ksw::forms {

void Ui::show_notice(const QString& text, Milliseconds time) {
    hide_notice();
    QWidget* over = top_window();
    auto* label = new QLabel(text, main_window_, Qt::ToolTip);
    label->setObjectName("notice");
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Box);
    label->setMargin(8);
    paint_background(*label, colors::notice);
    label->adjustSize();
    if (over)
        label->move(over->mapToGlobal(QPoint(over->width() - label->width() - 12, 12)));
    label->show();
    notice_ = label;
    notice_timer_ = time.count() > 0 ? clock_.after(time, [this] { hide_notice(); }) : Timer();
    if (host_.noticed)
        host_.noticed(text);
}

void Ui::hide_notice() {
    delete notice_.data();
}

void Ui::type_with(QKeyCombination key, QChar character) {
    keys_[key.toCombined()] = [character](QWidget& focused) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(&focused, &typed);
    };
}

void Ui::hot_key(QKeyCombination key, std::function<void(Form&)> action) {
    keys_[key.toCombined()] = [this, action = std::move(action)](QWidget& focused) {
        QWidget* around = &focused;
        while (around && !dynamic_cast<Form*>(around))
            around = around->parentWidget();
        if (around && !around->property(property::is_message).toBool())
            run([&] { action(*static_cast<Form*>(around)); });
    };
}

bool Ui::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A window manager hands the keyboard to whatever is clicked, even a window that a dialog blocks.
    if (type == QEvent::WindowActivate && watched == QApplication::activeWindow() &&
        !modal_windows_.empty()) {
        const QWidget* active = QApplication::activeWindow();
        if (QWidget* dialog = modal_windows_.back();
            dialog->isVisible() && owns(active) && !in_reach(*active))
            dialog->activateWindow();
    }
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::MouseButtonPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget == notice_ || !owns(widget))
        return false;
    // An event that its widget passed up has lost this mark, and must not take that widget's notice away.
    if (type != QEvent::ShortcutOverride && event->spontaneous() &&
        (type == QEvent::MouseButtonPress || widget->hasFocus()))
        hide_notice();
    if (type == QEvent::MouseButtonPress) {
        typing_ = false;
        return false;
    }
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        typing_ = plain && ((!key->text().isEmpty() && key->text().front().isPrint()) ||
                            key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete);
    }

    const auto found = keys_.find(static_cast<QKeyEvent*>(event)->keyCombination().toCombined());
    if (found == keys_.end() || widget->property(property::own_keys).toBool())
        return false;
    // A copy, since the action may open a screen that binds the key anew.
    if (const auto action = found->second; type == QEvent::KeyPress)
        action(*widget);
    event->accept();
    return true;
}

} // namespace ksw::forms
