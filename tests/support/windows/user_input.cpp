// What the user does, as the key and mouse events that Qt would deliver.
#include "support/windows/user.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace ksw::testing {
namespace {

// Turns a test's calls into Qt events and sends them inside `perform`, so that the program has
// come to rest before the next one. Clicks go through `mouse` and keys through `send_key`; both
// first turn to the window concerned. Typing, picking and working on lines or days build on these
// two, after looking up the control by name or text. What cannot be done ends in `fail`, which
// throws.
void send_mouse(QWidget& widget, QEvent::Type type, QPoint place, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent event(type, place, widget.mapToGlobal(place), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // `notify` is called directly because `QApplication::sendEvent` would clear the spontaneous
    // mark, by which Qt tells the window system's events from the program's own.
    qApp->notify(&widget, &event);
}

/// The part of a control that takes its clicks.
QWidget& surface(QWidget& widget) {
    // Grids, lists and memos handle the mouse in their viewport, not in the frame around it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget))
        return *area->viewport();
    if (qobject_cast<QAbstractSpinBox*>(&widget))
        return *widget.findChild<QLineEdit*>();
    const auto* list = qobject_cast<QComboBox*>(&widget);
    // An editable combo box takes the click in its line edit, a plain one takes it itself.
    return list && list->lineEdit() ? *list->lineEdit() : widget;
}

QPoint sensitive_place(const QWidget& widget) {
    // A check box ends with its caption, however wide its widget is.
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    // A check box 300 wide and 20 high is clicked at (6, 10); its centre, at 150, could lie beyond
    // a short caption.
    return button && button->isCheckable() ? QPoint(6, widget.height() / 2) : widget.rect().center();
}

} // namespace

void User::mouse(QWidget& widget, QPoint place, int clicks) {
    if (!widget.isEnabled())
        fail('"' + widget.accessibleName() + "\" is disabled");
    // The widget may be destroyed by the very click it receives, so it is held by a `QPointer` and
    // looked at again before the next event.
    const QPointer<QWidget> target = &widget;
    turn_to(widget);
    const auto reachable = [&] {
        const auto windows = ui_.windows_in_reach();
        return target && target->isVisible() &&
               std::find(windows.begin(), windows.end(), target->window()) != windows.end();
    };
    for (int click = 1; click <= clicks; ++click) {
        // Two clicks give press, release, double-click, release, the order in which Qt delivers a
        // double click. If the first press closes the window or opens a modal one, the widget is
        // out of reach and the rest is not sent.
        for (const auto type : {click == 1 ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick,
                                QEvent::MouseButtonRelease}) {
            if (reachable())
                perform([=] { send_mouse(*target, type, place); });
        }
    }
}

void User::click(const Target& target) {
    QWidget& part = surface(widget(target));
    mouse(part, sensitive_place(part), 1);
}

void User::double_click(const Target& target) {
    QWidget& part = surface(widget(target));
    mouse(part, sensitive_place(part), 2);
}

void User::right_click(const Target& target) {
    QWidget* part = &surface(widget(target));
    turn_to(*part);
    perform([part] { send_mouse(*part, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton); });
    // Qt delivers the request for a context menu as an event of its own, so the press alone would
    // not open one.
    perform([part] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {3, 3}, part->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(part, &event);
    });
}

void User::send_key(QKeyCombination key, const QString& text) {
    const auto windows = ui_.windows_in_reach();
    if (windows.empty())
        fail("There is no window to type into");
    // Keys go to the window last worked in, unless another has opened or it is out of reach.
    const bool stays = turned_to_ && turned_to_->isActiveWindow() &&
                       std::find(windows.begin(), windows.end(), turned_to_) != windows.end();
    QWidget* top = stays ? turned_to_.data() : windows.front();
    turn_to(*top);
    QWidget* receiver = top->focusWidget() ? top->focusWidget() : top;
    // An open popup, such as a menu or a combo box's list, takes the keys before the window
    // beneath it.
    if (QWidget* popup = QApplication::activePopupWidget())
        receiver = popup->focusWidget() ? popup->focusWidget() : popup;
    const QPointer<QWidget> target = receiver;
    perform([=] { QTest::simulateEvent(target, true, key.key(), key.keyboardModifiers(), text, false); });
    // The press may have closed or destroyed the receiver; then there is nothing left to release
    // the key on.
    if (target && target->isVisible())
        perform(
            [=] { QTest::simulateEvent(target, false, key.key(), key.keyboardModifiers(), text, false); });
}

void User::press(QKeyCombination key) {
    // Keys below `Qt::Key_Escape` stand for characters. `Qt::Key_S` alone therefore types "s",
    // while `Qt::ALT | Qt::Key_S` and `Qt::Key_Tab` carry no text.
    const bool types = key.key() < Qt::Key_Escape && key.keyboardModifiers() == Qt::NoModifier;
    send_key(key, types ? QString(QChar(key.key())).toLower() : QString());
}

void User::keys(const QString& text) {
    // Becomes null when the window is destroyed, which the check after a key takes as a reason to
    // stop.
    const QPointer<QWidget> before = window();
    for (const QChar character : text) {
        if (character == '\n' || character == '\t')
            press(character == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            send_key(static_cast<Qt::Key>(character.toUpper().unicode()), character);
        // A window that has closed stops the typing, even when no other window has taken its place.
        if (!before || window() != before)
            return;
    }
}

void User::type(const Target& target, const QString& text) {
    const QPointer<QWidget> found = &box(target);
    const QWidget* const before = window();
    mouse(surface(*found), surface(*found).rect().center(), 1);
    // A click can open another window or be refused the focus; typing on would then put the text
    // in the wrong place.
    if (window() != before || !has_focus(target))
        fail("The box \"" + target.name + "\" did not take the focus");
    // Not by Ctrl+A, which types a character in this program.
    QMetaObject::invokeMethod(qobject_cast<QComboBox*>(found) ? &surface(*found) : found.data(), "selectAll");
    // The old content is selected and the first character replaces it. Empty text has no such
    // character, so Delete clears the box.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    keys(text);
}

void User::enter(const Target& target, const QString& text) {
    const QPointer<QWidget> before = window();
    type(target, text);
    // A box may pass the focus on by itself, and a Tab would then skip the next one. `has` is
    // asked before `has_focus`, which throws when the box is gone.
    if (before && window() == before && has(target) && has_focus(target))
        press(Qt::Key_Tab);
}

void User::pick(const Target& target, const QString& entry) {
    const QPointer<QComboBox> list = qobject_cast<QComboBox*>(&box(target));
    if (!list)
        fail('"' + target.name + "\" has no list");
    // Aims at the arrow by the right edge. `surface` is not used here, since in an editable box it
    // would give the line edit, where a click opens no list.
    mouse(*list, {list->width() - 8, list->height() / 2}, 1);
    if (!list || !list->view()->isVisible())
        fail("The list of \"" + target.name + "\" did not open");
    const int index = list->findText(entry);
    if (index < 0) {
        // The list is closed before throwing, so that no popup stays open to take later keys.
        list->hidePopup();
        fail('"' + target.name + "\" does not offer \"" + entry + '"');
    }
    // This merely highlights the entry; the Return that follows picks it, as a user would.
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    perform([list] { QTest::simulateEvent(list->view(), true, Qt::Key_Return, {}, {}, false); });
}

void User::tab(const Target& caption) {
    if (!tab_enabled(caption))
        fail("The tab \"" + caption.name + "\" is disabled");
    const auto [bar, index] = find_tab(caption);
    mouse(*bar, bar->tabRect(index).center(), 1);
}

void User::menu(const QStringList& path) {
    // `menu_item` also finds the main window's menu behind a modal window, so reach has to be
    // checked here first.
    if (visible<QMenuBar>().empty())
        fail("No menu is in reach");
    if (!menu_enabled(path))
        fail("The menu item \"" + path.last() + "\" is disabled");
    turn_to(*visible<QMenuBar>().front());
    perform([item = &menu_item(path)] { item->trigger(); });
}

// Looks through the lines of all visible grids as they stand, and pages only when none holds the
// text. A line in view in the second grid thus wins over one that the first would have to page to.
void User::work_line(const QString& text, int clicks) {
    const auto line_in = [&](const QTableWidget& table) {
        const QStringList all = lines_of(table);
        const auto found =
            std::find_if(all.begin(), all.end(), [&](const QString& line) { return line.contains(text); });
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    };
    const auto roll = [this](QTableWidget& table, int lines) {
        const QStringList before = lines_of(table);
        perform([&table, lines] {
            // A wheel notch is 120 units and scrolls three lines by Qt's default, hence 40 a line.
            // Ten lines down make -400, ten lines up make 400.
            QWheelEvent event({5, 5}, {5, 5}, {}, {0, -40 * lines}, {}, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(table.viewport(), &event);
        });
        // Unchanged lines mean that the end is reached, which stops the paging in that direction.
        return lines_of(table) != before;
    };
    for (const bool search : {false, true}) {
        for (QTableWidget* table : visible<QTableWidget>()) {
            for (const int direction : {1, -1}) {
                while (search && line_in(*table) < 0 && roll(*table, direction * table->rowCount())) {
                }
            }
            if (const int line = line_in(*table); line >= 0) {
                // Scrolling comes first because the rectangle asked for next depends on the scroll
                // position.
                table->scrollToItem(table->item(line, 0));
                return mouse(*table->viewport(), table->visualItemRect(table->item(line, 0)).center(),
                             clicks);
            }
        }
    }
    fail("No line holds \"" + text + '"');
}

void User::click_line(const QString& text) {
    work_line(text, 1);
}

void User::double_click_line(const QString& text) {
    work_line(text, 2);
}

void User::work_day(QDate day, int clicks) {
    if (visible<QCalendarWidget>().empty())
        fail("There is no calendar");
    QCalendarWidget* calendar = visible<QCalendarWidget>().front();
    calendar->setCurrentPage(day.year(), day.month());
    auto* days = calendar->findChild<QTableView*>();
    // The days before the first of the month show the same numbers as its last days.
    bool in_month = false;
    // Cells 7 to 48 are six weeks of seven days below the row of weekday names. If the first week
    // reads 29, 30, 31, 1, looking for the 30th passes over that first 30, because `in_month` is
    // not set until the 1.
    for (int cell = 7; cell < 49; ++cell) {
        const QModelIndex index = days->model()->index(cell / 7, cell % 7);
        in_month = in_month || index.data().toInt() == 1;
        if (in_month && index.data().toInt() == day.day())
            return mouse(*days->viewport(), days->visualRect(index).center(), clicks);
    }
}

void User::click_day(QDate day) {
    work_day(day, 1);
}

void User::double_click_day(QDate day) {
    work_day(day, 2);
}

void User::pick_path(const QString& path) {
    auto* picker = qobject_cast<QFileDialog*>(window());
    if (!picker)
        fail("No file picker is open");
    // `AnyFile` is the mode for naming a file that need not exist yet; the other modes pick what
    // is there.
    if (picker->fileMode() != QFileDialog::AnyFile && !QFileInfo::exists(path))
        fail("There is no \"" + path + "\" to pick");
    picker->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    // `accept` is protected in `QFileDialog` but public in `QDialog`. Being virtual, the call
    // through the base still runs the file dialog's own version.
    perform([picker] { static_cast<QDialog*>(picker)->accept(); });
}

void User::pick_color(QColor color) {
    auto* picker = qobject_cast<QColorDialog*>(window());
    if (!picker)
        fail("No colour picker is open");
    picker->setCurrentColor(color);
    perform([picker] { picker->accept(); });
}

void User::close_window() {
    if (!window())
        fail("There is no window to close");
    perform([top = window()] { top->close(); });
}

void User::answer(const QString& text, const QString& button) {
    // The test for an empty message is needed because an empty string contains the empty string,
    // so `answer("")` would otherwise pass with no message open.
    if (message().isEmpty() || !message().contains(text))
        fail("Expected the message \"" + text + '"');
    if (visible<QAbstractButton>().empty())
        press(Qt::Key_Space);
    else
        click(button);
}

} // namespace ksw::testing
