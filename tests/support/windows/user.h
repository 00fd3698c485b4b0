// Works windows as a user does: by captions, keys and clicks.
//
// Every call returns when the program has come to rest, also when it rests in a modal window, so a test reads
// in a straight line:
//
//     user.click("Delete");
//     user.answer("Are You Sure", "Yes");
//
// Whatever a user could not do (no such control, a disabled one, a message box in the way) throws, saying
// what is on the screen. A message box that is never answered fails the test.
#pragma once

#include "platform/fields/field.h"
#include "platform/forms/ui.h"
#include "support/windows/print_qt.h"

#include <QKeySequence>

class QTableWidget;
class QTabBar;

namespace ksw::testing {

class Fiber;

/// A visible control: by caption, tool tip or object name (blanks and "&" aside), or by its field.
struct Target {
    Target(const char* text, int nth = 1) : name(text), number(nth) {}
    Target(QString text, int nth = 1) : name(std::move(text)), number(nth) {}
    Target(const Field& field, int nth = 1) : name(field.qualified_name()), number(nth) {}

    QString name;
    int number; ///< Which of several with that name, from 1.
};

class User {
public:
    explicit User(ManualClock& clock);
    virtual ~User();

    forms::Ui& ui() { return ui_; }

    /// Runs program code as a handler, such as a function that opens a screen. It may still be waiting in a
    /// window when this returns, so what it refers to must live on.
    void act(forms::Action handler);
    /// Moves the clock, firing the timers on the way.
    void wait(Milliseconds time);

    /// A button, icon, check box, option, label, picture or box.
    void click(const Target& target);
    void double_click(const Target& target);
    void right_click(const Target& target);
    /// Clicks into a box and types over what it holds. Typing stops when a window opens.
    void type(const Target& box, const QString& text);
    /// As `type`, and then leaves the box by Tab unless the focus has moved on by itself.
    void enter(const Target& box, const QString& text);
    /// Types wherever the focus is.
    void keys(const QString& text);
    /// `Qt::Key_Escape`, `Qt::ALT | Qt::Key_S`
    void press(QKeyCombination key);
    /// Opens a box's list and picks that entry.
    void pick(const Target& box, const QString& entry);
    void tab(const Target& caption);
    /// `menu({"File", "Exit"})`
    void menu(const QStringList& path);
    /// The first line of a grid or list that holds the text; a grid is paged through to find it.
    void click_line(const QString& text);
    void double_click_line(const QString& text);
    void click_day(QDate day);
    void double_click_day(QDate day);
    /// In the open file or folder picker.
    void pick_path(const QString& path);
    void pick_color(QColor color);
    /// By its close box.
    void close_window();
    /// The open message must hold `text`; presses that button, or any key for a notice that has none.
    void answer(const QString& text, const QString& button = "OK");

    /// The foremost window; null when there is none.
    QWidget* window() const;
    QString window_name() const;
    QString window_title() const;
    /// The text of the open message, its lines joined by "\n"; empty when there is none.
    QString message() const;
    /// The transient notices since this was last asked.
    QStringList notices();
    /// What a box or label shows; "Y" or "N" for a check box or option; empty for a mask's bare literals.
    QString text(const Target& target) const;
    QStringList entries(const Target& box) const;
    bool has(const Target& target) const { return find(target) != nullptr; }
    bool enabled(const Target& target) const { return widget(target).isEnabled(); }
    bool has_focus(const Target& box) const;
    /// Whether any visible label, box, button or line holds the text.
    bool sees(const QString& text) const;
    bool tab_enabled(const Target& caption) const;
    bool tab_in_front(const Target& caption) const;
    /// The menu's item at that path.
    QAction& menu_item(const QStringList& path) const;
    bool menu_enabled(const QStringList& path) const;
    /// The lines in view of the n-th grid or list, their cells joined by " | ".
    QStringList lines(int nth = 1) const;
    /// The highlighted one; empty for none.
    QString current_line(int nth = 1) const;
    QWidget& widget(const Target& target) const;

    /// Runs code that sends events itself, and lets the program come to rest.
    void perform(std::function<void()> input);

protected:
    /// Ends the run and unwinds whatever is waiting. A class that owns what the waiting code uses calls this
    /// in its destructor.
    void finish();
    void mouse(QWidget& widget, QPoint place, int clicks);
    void send_key(QKeyCombination key, const QString& text);
    /// Those of the windows in reach; a box counts as one.
    std::vector<QWidget*> visible_widgets() const;

private:
    struct Waiting {
        std::shared_ptr<Fiber> fiber;
        QPointer<QWidget> window;
    };

    void wait_until_closed(QWidget& window);
    void settle();
    /// Makes the widget's window the active one.
    void turn_to(QWidget& widget);
    void work_line(const QString& text, int clicks);
    void work_day(QDate day, int clicks);
    template <class Widget>
    std::vector<Widget*> visible() const {
        std::vector<Widget*> found;
        for (QWidget* widget : visible_widgets()) {
            if (auto* match = qobject_cast<Widget*>(widget))
                found.push_back(match);
        }
        return found;
    }
    QWidget* find(const Target& target, bool boxes_only = false) const;
    QWidget& box(const Target& target) const;
    std::pair<QTabBar*, int> find_tab(const Target& caption) const;
    QTableWidget& list(int nth) const;
    static QStringList lines_of(const QTableWidget& table);
    [[noreturn]] void fail(const QString& what) const;

    ManualClock& clock_;
    forms::Ui ui_;
    std::vector<Waiting> waiting_;
    QStringList notices_;
    QPointer<QWidget> turned_to_;
};

} // namespace ksw::testing
