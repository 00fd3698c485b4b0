// Choosing and doing one action.
#include "torture/monkey/careless_user.h"

#include "torture/monkey/controls.h"
#include "torture/monkey/hostile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QThread>
#include <QWheelEvent>

namespace ksw::tools {

using namespace std::chrono_literals;
using testing::Office;

// Plays a user by looking at what is in front and rolling dice for what to do with it.
// do_something() first serves whatever demands an answer, such as an open list, a file or colour
// picker or a password box, and otherwise draws between menu, keys, typing, waiting, closing and
// clicking a control. Actions are announced before they are done, so that the last one heard is
// the one that was under way when something broke. Choices come from the shared dice, so adding,
// dropping or reordering a roll changes what a given seed does from there on.
CarelessUser::CarelessUser(Office& office, const testing::Start& start, Dice& dice, const Say& say,
                           const QDir& own_files)
    : Driver(office, start), office_(office), dice_(dice), say_(say), own_files_(own_files) {
    // The calendar's list of months waits in an event loop of Qt's own, which no action returns from.
    QObject::connect(&rescue_, &QTimer::timeout, [] {
        // Only a popup held by a running event loop is closed here; at loop level 0 it is left
        // open for work_popup() to choose from.
        if (QWidget* popup = QApplication::activePopupWidget();
            popup && QThread::currentThread()->loopLevel() > 0)
            popup->close();
    });
    rescue_.start(20ms);
}

CarelessUser::~CarelessUser() {
    // Unlike a test, it may walk away from a message.
    act([this] { ui().end_run(); });
}

// The window's name goes before the first colon because the listener cuts it out there to tell
// where a fault happened.
void CarelessUser::announce(const QString& action) {
    say_({"action", window_name() + ": " + action});
}

bool CarelessUser::has_logged_in() {
    return ui().main_window()->findChild<QWidget*>("v_mainscr") != nullptr;
}

bool CarelessUser::is_at_main_screen() {
    return ui().windows_in_reach().size() == 1 && window() == ui().main_window() &&
           !QApplication::activePopupWidget();
}

// The commands are collected afresh on each call and the number wraps round: with 40 commands, 45
// means the one at index 5. A missing menu bar or an empty menu also gives false, and then nothing
// has been announced or done.
bool CarelessUser::use_menu(int number) {
    const auto widgets = visible_widgets();
    const auto bar = std::find_if(widgets.begin(), widgets.end(),
                                  [](const QWidget* widget) { return is<QMenuBar>(*widget); });
    std::vector<QStringList> commands;
    if (bar != widgets.end())
        collect_commands(**bar, {}, commands);
    if (commands.empty())
        return false;
    const QStringList& path = commands[number % commands.size()];
    if (!menu_enabled(path))
        return false;
    announce("menu " + path.join(" > ").remove('&').simplified());
    menu(path);
    return true;
}

// The order of the checks matters: a popup or picker lies over the window beneath, so it must be
// dealt with before that window's controls are considered.
void CarelessUser::do_something() {
    if (QApplication::activePopupWidget())
        return work_popup();
    if (auto* picker = qobject_cast<QFileDialog*>(window()))
        return work_picker(*picker);
    if (is<QColorDialog>(*window())) {
        announce("pick a colour");
        return pick_color(QRgb(dice_.between(0, 0xFFFFFF)));
    }
    // About one time in 25 the password is held back, so that password boxes also get random
    // treatment. When no such box is waiting, the call returns false and the draw below goes
    // ahead.
    if (!dice_.one_in(25) && give_known_password())
        return;

    // Out of 100: 3 for the menu, 13 for a key, 3 for typing, 2 for waiting, 1 for closing and the
    // other 78 for a control. A menu command that cannot be used falls through to pressing a key.
    const int chance = dice_.between(1, 100);
    if (chance <= 3 && use_menu(dice_.between(0, 9999)))
        return;
    if (chance <= 16)
        return press_some_key();
    if (chance <= 19)
        return type_something();
    if (chance <= 21)
        return let_time_pass();
    if (chance == 22) {
        announce("close the window");
        return close_window();
    }
    work(*some_control());
}

// Acts only on an enabled, still empty password box that has the focus in its window; a box with
// something in it is left alone, or the password would be added to that text.
bool CarelessUser::give_known_password() {
    const auto* box = qobject_cast<QLineEdit*>(window()->focusWidget());
    if (!box || box->echoMode() != QLineEdit::Password || !box->isEnabled() ||
        !box->text().trimmed().isEmpty())
        return false;
    // The first match decides, from the narrowest sign to the widest: the box's own name, the
    // window's name, then a word on the screen. The access code is worked out for the office
    // clock's date, not the machine's.
    const QString password = box->objectName() == "mexpertpass"
                                 ? OfficeSettings(office_.folder).access_code(office_.clock.today())
                             : window_name().endsWith("_tele")  ? Office::telephone_delete_password
                             : sees("MASTER") || sees("Master") ? Office::master_password
                                                                : Office::password;
    announce("give the password " + password);
    keys(password + '\n');
    return true;
}

void CarelessUser::work_popup() {
    announce("choose from the open list");
    // The popup is looked for again before each key, since a key may close it and the next would
    // then land in the window below.
    for (int steps = dice_.between(0, 8); steps > 0 && QApplication::activePopupWidget(); --steps)
        press(dice_.one_in(6) ? Qt::Key_Up : Qt::Key_Down);
    if (QApplication::activePopupWidget())
        press(dice_.one_in(4) ? Qt::Key_Escape : Qt::Key_Return);
}

/// Not by chance like other windows: a user who points a picker at any folder of the machine means it.
void CarelessUser::work_picker(QFileDialog& picker) {
    const QStringList files = own_files_.entryList(QDir::Files);
    QString path = own_files_.filePath(files.isEmpty() ? QString() : dice_.pick(files));
    if (picker.acceptMode() == QFileDialog::AcceptSave)
        path = own_files_.filePath(dice_.code("saved #########.x"));
    else if (picker.fileMode() == QFileDialog::Directory)
        path = dice_.one_in(3) ? office_.folder.path() : own_files_.path();
    else if (dice_.one_in(5))
        path = office_.folder.filePath(dice_.pick(office_.folder.entryList({"*.dbf"}, QDir::Files)));

    // With no files of its own to offer, the user can only cancel.
    const bool cancels = files.isEmpty() || dice_.one_in(8);
    announce(cancels ? "cancel" : "pick " + QFileInfo(path).fileName());
    // This is the object name that Qt's own file dialog gives its name box; a native dialog has no
    // such child.
    picker.findChild<QLineEdit*>("fileNameEdit")->setText(path);
    // The lambda captures by value, and a QFileDialog cannot be copied, so it gets a pointer
    // instead of the reference.
    QDialog* const dialog = &picker;
    perform([=] { cancels ? dialog->reject() : dialog->accept(); });
}

// Draws by weight in a single pass: each widget replaces the choice so far with a chance of its
// weight over the total up to then. With weights 100 and 300, the first is taken at once and the
// second replaces it in 300 of 400 cases, leaving 1 in 4 for the first. If nothing appeals, the
// window itself is returned.
QWidget* CarelessUser::some_control() {
    QWidget* chosen = window();
    int total = 0;
    for (QWidget* widget : visible_widgets()) {
        const int appeal = appeal_of(*widget);
        if (appeal == 0)
            continue;
        // Tabs and lists lead to something new each time; the rest wear off.
        const int worked = is<QAbstractItemView, QTabBar>(*widget)
                               ? 0
                               : times_worked_[widget->window()->objectName() + name_of(*widget)];
        // The factor 12 divides evenly by 1, 2, 3 and 4, so no weight is rounded. An appeal of 120
        // weighs 1440 when fresh, then 720, 480 and from the third use on 360; it never wears down
        // to nothing.
        const int weight = appeal * 12 / (1 + std::min(worked, 3));
        total += weight;
        if (dice_.between(1, total) <= weight)
            chosen = widget;
    }
    // Counted by names rather than by pointer, so a window that is closed and built anew keeps its
    // wear.
    ++times_worked_[chosen->window()->objectName() + name_of(*chosen)];
    return chosen;
}

void CarelessUser::work(QWidget& control) {
    // The click may close the window and delete the control; the guarded pointer then turns null
    // and the typing is skipped.
    const QPointer<QWidget> worked = &control;
    if (dice_.one_in(20))
        return roll_wheel(control);
    const bool twice = dice_.one_in(is<QAbstractItemView, QLabel>(control) ? 3 : 15);
    announce((twice ? "double-click " : "click ") + name_of(control));
    click_somewhere(control, twice ? 2 : 1);
    if (worked && takes_text(*worked) && worked->hasFocus() && !QApplication::activePopupWidget()) {
        // Two times in three the old text is selected first, so the new one replaces it instead of
        // being mixed in. The slot is called by name because the text widgets share no base class
        // that has it, and a combo box must pass it on to its line edit.
        if (!dice_.one_in(3))
            QMetaObject::invokeMethod(
                is<QComboBox>(*worked) ? worked->findChild<QLineEdit*>() : worked.data(), "selectAll");
        type_something();
    }
}

void CarelessUser::click_somewhere(QWidget& control, int clicks) {
    QWidget* surface = &surface_of(control);
    QPoint place(dice_.between(0, std::max(0, surface->width() - 1)),
                 dice_.between(0, std::max(0, surface->height() - 1)));
    // Near the left edge, halfway down: a check box can be wider than its mark and caption, and a
    // click on the blank part does nothing. A button 8 pixels wide is hit at 4.
    if (is<QAbstractButton>(control))
        place = {std::min(6, control.width() / 2), control.height() / 2};
    // Most lists fill only their first lines.
    if (surface != &control && dice_.one_in(2))
        place.ry() %= 40;
    // The event goes straight to one widget, so it has to be aimed at the inner part that lies
    // there, such as the line edit of a combo box, with the place converted to that part's
    // coordinates.
    if (QWidget* part = surface->childAt(place); part && takes_text(control)) {
        place = part->mapFrom(surface, place);
        surface = part;
    }
    if (surface->isEnabled())
        mouse(*surface, place, clicks);
}

void CarelessUser::roll_wheel(QWidget& control) {
    announce("roll the wheel over " + name_of(control));
    // One notch of a wheel is 120, so this is up to nine notches either way, or none.
    perform([surface = &surface_of(control), turn = 120 * dice_.between(-9, 9)] {
        QWheelEvent event({5, 5}, {5, 5}, {}, {0, turn}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &event);
    });
}

void CarelessUser::type_something() {
    const QString text = some_text(dice_);
    // Long texts, control characters and characters beyond U+D7FF, such as emoji, go through the
    // clipboard; the rest is pasted one time in three.
    const bool pastes =
        text.size() > 12 || text.contains(QRegularExpression("[^ -\\x{D7FF}]")) || dice_.one_in(3);
    announce((pastes ? "paste " : "type ") + text.left(40).simplified());
    const QPointer<QWidget> before = window();
    if (pastes) {
        QApplication::clipboard()->setText(text);
        press(Qt::CTRL | Qt::Key_V);
    } else {
        keys(text);
    }
    // Tab or Return follows only if the same window is still in front; otherwise the key would
    // answer something that the text has just brought up.
    if (before && window() == before && dice_.one_in(2))
        press(dice_.one_in(2) ? Qt::Key_Tab : Qt::Key_Return);
}

void CarelessUser::press_some_key() {
    // Entries that appear twice are twice as likely. One time in five a Ctrl or Alt pattern is
    // filled in by the dice instead.
    const QKeySequence key(
        dice_.one_in(5)
            ? dice_.code(dice_.pick({"Ctrl+@", "Ctrl+@", "Alt+@"}))
            : dice_.pick({"Tab",  "Tab",    "Shift+Backtab", "Return",   "Return",    "Space",     "Esc",
                          "Up",   "Down",   "Down",          "Left",     "Right",     "Home",      "End",
                          "PgUp", "PgDown", "Delete",        "Ins",      "Backspace", "F1",        "F2",
                          "F4",   "F5",     "Ctrl+Z",        "Ctrl+Tab", "Ctrl+End",  "Shift+Home"}));
    announce("press " + key.toString());
    press(key[0]);
    // An access key holds its button down for a moment of real time before it clicks.
    const auto is_down = [](const QWidget* widget) { return widget->property("down").toBool(); };
    // Stops as soon as no visible widget is down, and after 30 rounds of 10 ms in any case, so a
    // button that stays down cannot hold up the visit.
    for (int waited = 0; waited < 30; ++waited) {
        if (const auto widgets = visible_widgets(); std::none_of(widgets.begin(), widgets.end(), is_down))
            break;
        QThread::msleep(10);
        perform([] {});
    }
}

void CarelessUser::let_time_pass() {
    const bool for_hours = dice_.one_in(12);
    const std::chrono::seconds time = for_hours || dice_.one_in(6) ? 61s : dice_.one_in(2) ? 1s : 6s;
    announce(for_hours ? "stay away for hours" : QString("wait %1 s").arg(time.count()));
    // The counter is set straight to four hours, 14,400,000 ms, and the wait that follows is only
    // 61 s. Before the login it is left alone.
    if (for_hours && has_logged_in())
        app().state.get_out_counter = Milliseconds(4h).count();
    wait(time);
}

} // namespace ksw::tools
