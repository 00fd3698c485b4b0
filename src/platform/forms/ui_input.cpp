// What listens to every key and click of the run: the transient notice and the typing hot keys.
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
    typing_keys_.emplace_back(key, character);
}

bool Ui::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::MouseButtonPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget == notice_ || !owns(widget))
        return false;
    // An event that its widget passed up has lost this mark, and must not take that widget's notice away.
    if (type != QEvent::ShortcutOverride && event->spontaneous() &&
        (type == QEvent::MouseButtonPress || widget->hasFocus()))
        hide_notice();
    if (type == QEvent::MouseButtonPress)
        return false;

    for (const auto& [key, character] : typing_keys_) {
        if (static_cast<QKeyEvent*>(event)->keyCombination() != key)
            continue;
        if (type == QEvent::KeyPress) {
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(widget, &typed);
        }
        event->accept();
        return true;
    }
    return false;
}

} // namespace ksw::forms
