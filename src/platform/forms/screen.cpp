// Sizing, placing and closing a screen's window.
#include "platform/forms/screen.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>

#include "platform/forms/theme.h"

namespace ksw::forms {
namespace {

// Puts a form in a window of its own. `run` and `open` both go through `prepare`, which builds the
// content before measuring it, then hand the window to `Ui`, which blocks for a modal one and
// returns at once for a modeless one. The close box and Escape lead to `request_close`, where the
// edited box or a handler may refuse; `close` asks nobody.
Qt::WindowFlags flags_of(Frame frame) {
    const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (frame) {
    case Frame::no_close_box:
        return Qt::Dialog | titled;
    case Frame::none:
        return Qt::Dialog | Qt::FramelessWindowHint;
    case Frame::tool:
        return Qt::Tool | titled | Qt::WindowCloseButtonHint;
    case Frame::closable:
        break;
    }
    return Qt::Dialog | titled | Qt::WindowCloseButtonHint;
}

} // namespace

Screen::Screen(Ui& ui, const Window& window, Scope scope) : Form(ui, std::move(scope)), window_(window) {
    setWindowFlags(flags_of(window.frame));
    setObjectName(window.name);
    setWindowTitle(window.title);
    setProperty(property::designed_size, window.size);
}

void Screen::mark_as_message() {
    setProperty(property::is_message, true);
}

void Screen::prepare(const Item& content) {
    set_content(content);
    focus_first();
    size_and_place(ui().top_window());
    // The window is not showing yet, so the handler is queued until events are next processed. It
    // is dropped if the screen is destroyed first.
    if (on_open_)
        QMetaObject::invokeMethod(
            this, [this] { ui().run(on_open_); }, Qt::QueuedConnection);
}

void Screen::fit_content() {
    refresh();
    // Nested layouts hear of a shown or hidden item only through posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The window it was opened over, not the top window, which by now may be this screen itself.
    size_and_place(parentWidget());
}

void Screen::size_and_place(const QWidget* below) {
    // While a window is hidden, the sizes that its first refresh has changed do not travel up by themselves.
    for (QWidget* part : findChildren<QWidget*>()) {
        part->updateGeometry();
        if (part->layout())
            part->layout()->invalidate();
    }
    layout()->activate();
    const QRect desktop = (below ? below->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    QSize size = window_.size.isValid() ? window_.size : sizeHint();
    // The minimum is applied last, so it wins even over the desktop's size.
    size = size.boundedTo(desktop.size()).expandedTo(minimumSizeHint());
    if (layout()->hasHeightForWidth()) {
        const int needed = layout()->totalMinimumHeightForWidth(size.width());
        // A designed height only grows: with 300 designed, wrapped text needing 340 gives 340, and
        // text needing 260 leaves 300.
        size.setHeight(window_.size.isValid() ? std::max(window_.size.height(), needed)
                                              : layout()->totalHeightForWidth(size.width()));
    }
    resize(size);

    const QPoint centre = below && below->isVisible() ? below->geometry().center() : desktop.center();
    // `move` places the frame, which this window has not got yet; it will be like that of the one below.
    const int title = below && window_.frame != Frame::none ? below->geometry().top() - below->y() : 0;
    const QPoint corner = centre + offset_ - rect().center() - QPoint(0, title);
    // The left and top limits are applied last, so a window too large for the desktop keeps its
    // top left corner visible. On a desktop from 0 to 1919, a window 400 wide starts at 1519 at
    // most.
    move(std::max(desktop.left(), std::min(corner.x(), desktop.right() - width())),
         std::max(desktop.top(), std::min(corner.y(), desktop.bottom() - height() - title)));
}

void Screen::run(const Item& content) {
    prepare(content);
    // Throws `RunEnded` if the run ended meanwhile, which skips the closed handler.
    ui().show_modal(*this, QWidget::property(property::is_message).toBool());
    if (on_closed_)
        std::exchange(on_closed_, {})();
}

void Screen::open(const Item& content, std::shared_ptr<void> owner) {
    prepare(content);
    ui().show_modeless(*this, std::move(owner));
}

void Screen::close() {
    abandon_current();
    ui().close(*this);
    // For a modal screen `run` calls the handler, once its wait is over and the forms below are
    // uncovered. Emptying it first keeps a second `close` from calling it again.
    if (!isModal() && on_closed_)
        std::exchange(on_closed_, {})();
}

void Screen::request_close() {
    if (window_.frame == Frame::no_close_box || window_.frame == Frame::none)
        return;
    ui().run([this] {
        if (leave_current() && on_close_request_())
            close();
    });
}

bool Screen::press_escape() {
    if (!Form::press_escape())
        request_close();
    return true;
}

bool Screen::event(QEvent* event) {
    if (event->type() == QEvent::Close) {
        // Qt would otherwise hide the window itself, before anyone could refuse.
        event->ignore();
        request_close();
        return true;
    }
    const bool handled = Form::event(event);
    if (event->type() == QEvent::ActivationChange && on_activation_ && isVisible())
        ui().run([this] { on_activation_(isActiveWindow()); });
    if (event->type() == QEvent::Paint && window_.frame == Frame::none) {
        QPainter painter(this);
        painter.setPen(colors::accent);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return handled;
}

void Screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        press_escape();
    } else if (window_.plain_access_keys) {
        // Typing Y is compared as Alt+Y, the shortcut that a button captioned "&Yes" has.
        const QKeySequence access_key(Qt::ALT | static_cast<Qt::Key>(event->key()));
        for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
            if (button->shortcut() == access_key && button->isVisible())
                return button->click();
        }
    }
}

} // namespace ksw::forms
