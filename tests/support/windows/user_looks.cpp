// What the user sees.
#include "platform/forms/screen.h"
#include "support/windows/user.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QTabBar>
#include <QTableWidget>

namespace ksw::testing {
namespace {

// Reads the screen by walking the visible widgets of the windows in reach. `find` compares them
// with a target's name, and most questions about a control start from it or from `visible`. Names
// are compared without "&" and surplus blanks where they are captions. The lookups that must
// succeed throw through `fail`, which adds what is on the screen; `find` itself returns null.
QString plain(QString caption) {
    return caption.remove('&').simplified();
}

bool is_box(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

QString shown_text(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        // Under an input mask the display text includes the mask's literals and blanks. These are
        // cut from the end, so "12.05.    " reads "12.05" and an unfilled mask reads as empty.
        if (line->inputMask().isEmpty())
            return line->displayText();
        QString text = line->displayText();
        while (!text.isEmpty() && !text.back().isLetterOrNumber())
            text.chop(1);
        return text;
    }
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->isEditable() || list->currentIndex() >= 0 ? list->currentText()
                                                               : list->placeholderText().trimmed();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->toPlainText();
    if (const auto* view = qobject_cast<const QTableView*>(widget)) {
        if (const auto* listing = qobject_cast<const QStringListModel*>(view->model()))
            return listing->stringList().join('\n');
    }
    // Labels and buttons have a `text` property; a widget without one gives an empty string.
    return widget->property("text").toString();
}

bool is_called(const QWidget* widget, const QString& name) {
    const bool captioned =
        qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
    // Object names and field names must match exactly, while captions and tool tips go through
    // `plain`: "&Save  as" equals "Save as". Shown text counts for labels and buttons alone, or a
    // box would be found by what is typed in it.
    return widget->objectName() == name || widget->property(forms::property::field) == name ||
           plain(widget->accessibleName()) == plain(name) || plain(widget->toolTip()) == plain(name) ||
           (captioned && plain(shown_text(widget)) == plain(name));
}

void collect(QWidget& widget, std::vector<QWidget*>& found) {
    found.push_back(&widget);
    // Stops at a box, so that its inner parts, such as a spin box's line edit, are not counted as
    // further controls.
    if (is_box(&widget))
        return;
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own is left out here; it belongs to the list if it is
        // itself in reach. A hidden child is passed over with all it contains.
        if (child->isVisible() && !child->isWindow())
            collect(*child, found);
    }
}

} // namespace

std::vector<QWidget*> User::visible_widgets() const {
    std::vector<QWidget*> found;
    for (QWidget* top : ui_.windows_in_reach())
        collect(*top, found);
    return found;
}

// Must use only queries that do not call `fail` themselves, or it would never end.
void User::fail(const QString& what) const {
    QStringList names;
    for (const QWidget* widget : visible_widgets()) {
        if (is_box(widget) || qobject_cast<const QAbstractButton*>(widget))
            names << (widget->accessibleName().isEmpty() ? plain(shown_text(widget))
                                                         : widget->accessibleName());
    }
    const QString state = message().isEmpty()
                              ? "The window \"" + window_name() + "\" has: " + names.join("; ")
                              : "This message is open: " + message();
    throw std::runtime_error((what + ". " + state).toStdString());
}

QWidget* User::find(const Target& target, bool boxes_only) const {
    // A caption also names the box beside it, and then the box is meant.
    std::vector<QWidget*> controls, labels;
    for (QWidget* widget : visible_widgets()) {
        if ((!boxes_only || is_box(widget)) && is_called(widget, target.name))
            (qobject_cast<QLabel*>(widget) ? labels : controls).push_back(widget);
    }
    // Labels count only when no control has the name, so the number in a target never runs over
    // both kinds.
    const auto& found = controls.empty() ? labels : controls;
    // Numbers start at 1: the second of three is `found[1]`, and a fourth gives null.
    return target.number <= std::ssize(found) ? found[target.number - 1] : nullptr;
}

QWidget& User::widget(const Target& target) const {
    QWidget* found = find(target);
    if (!found)
        fail("There is no \"" + target.name + '"');
    return *found;
}

QWidget& User::box(const Target& target) const {
    // Restricting the search to boxes also changes the counting: a button of the same name takes
    // up no number.
    QWidget* found = find(target, true);
    if (!found)
        fail("There is no box \"" + target.name + '"');
    return *found;
}

QString User::window_name() const {
    return window() ? window()->objectName() : QString();
}

QString User::window_title() const {
    return window() ? window()->windowTitle() : QString();
}

QString User::message() const {
    // The foremost window decides, so a message with another window in front of it is not
    // reported.
    if (!window() || !window()->property(forms::property::is_message).toBool())
        return {};
    QStringList texts;
    for (const QLabel* label : visible<QLabel>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join('\n');
}

QString User::text(const Target& target) const {
    // A box wins over a button or label of the same name. When nothing matches at all, `widget`
    // throws.
    const QWidget* found = find(target, true) ? find(target, true) : &widget(target);
    if (const auto* button = qobject_cast<const QAbstractButton*>(found); button && button->isCheckable())
        return button->isChecked() ? "Y" : "N";
    return shown_text(found);
}

QStringList User::entries(const Target& target) const {
    const auto* list = qobject_cast<QComboBox*>(&box(target));
    if (!list)
        fail('"' + target.name + "\" has no list");
    QStringList texts;
    for (int index = 0; index < list->count(); ++index)
        texts << list->itemText(index);
    return texts;
}

bool User::has_focus(const Target& target) const {
    const QWidget& found = widget(target);
    const QWidget* focused = found.window()->focusWidget();
    // The focus may sit on a widget inside the one named, and that counts as well.
    return focused && (focused == &found || found.isAncestorOf(focused));
}

bool User::sees(const QString& text) const {
    for (const QWidget* widget : visible_widgets()) {
        const auto* table = qobject_cast<const QTableWidget*>(widget);
        // A grid is read line by line with its cells joined, so the text may span cells, as in
        // "Smith | Y". The `title` property adds the captions of group boxes.
        const QString shown =
            table ? lines_of(*table).join('\n') : shown_text(widget) + widget->property("title").toString();
        // A button's caption is tried with and without its "&", since "Sa&ve" does not contain
        // "Save".
        if (shown.contains(text) ||
            (qobject_cast<const QAbstractButton*>(widget) && plain(shown).contains(text)))
            return true;
    }
    return false;
}

std::pair<QTabBar*, int> User::find_tab(const Target& caption) const {
    int number = 0;
    for (QTabBar* bar : visible<QTabBar>()) {
        for (int index = 0; index < bar->count(); ++index) {
            // The count goes up only on a matching caption and runs on from one tab bar to the
            // next, so number 2 may lie in the second bar.
            if (plain(bar->tabText(index)) == plain(caption.name) && ++number == caption.number)
                return {bar, index};
        }
    }
    fail("There is no tab \"" + caption.name + '"');
}

bool User::tab_enabled(const Target& caption) const {
    const auto [bar, index] = find_tab(caption);
    return bar->isEnabled() && bar->isTabEnabled(index);
}

bool User::tab_in_front(const Target& caption) const {
    const auto [bar, index] = find_tab(caption);
    return bar->currentIndex() == index;
}

QAction& User::menu_item(const QStringList& path) const {
    auto bars = visible<QMenuBar>();
    // Without a menu bar in reach the main window's is taken, so that items can be asked about
    // while a modal window is open.
    const QWidget* menu = !bars.empty()       ? bars.front()
                          : ui_.main_window() ? ui_.main_window()->findChild<QMenuBar*>()
                                              : nullptr;
    QAction* item = nullptr;
    for (const QString& caption : path) {
        const auto actions = menu ? menu->actions() : QList<QAction*>();
        const auto found = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
            return plain(action->text()) == plain(caption);
        });
        if (found == actions.end())
            fail("There is no menu item \"" + caption + '"');
        item = *found;
        // Null for an item without a submenu; a further caption in the path then finds no actions
        // and fails.
        menu = item->menu();
    }
    if (!item)
        fail("The menu path is empty");
    return *item;
}

bool User::menu_enabled(const QStringList& path) const {
    // An item counts as enabled only if the menus above it are too: for File, Exit it checks Exit,
    // then File, and stops at a path of one.
    return menu_item(path).isEnabled() && (path.size() == 1 || menu_enabled(path.first(path.size() - 1)));
}

QTableWidget& User::list(int nth) const {
    const auto tables = visible<QTableWidget>();
    if (nth > std::ssize(tables))
        fail("There is no such list");
    return *tables[nth - 1];
}

QStringList User::lines_of(const QTableWidget& table) {
    QStringList lines;
    for (int line = 0; line < table.rowCount(); ++line) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* cell = table.item(line, column);
            // A cell with a check state but no text reads "Y" or "N"; one that has text shows the
            // text. A missing cell stays as an empty one, so the columns keep their places: "Smith
            // | Y | ".
            const bool ticks = cell && cell->data(Qt::CheckStateRole).isValid() && cell->text().isEmpty();
            cells << (!cell                               ? QString()
                      : !ticks                            ? cell->text()
                      : cell->checkState() == Qt::Checked ? "Y"
                                                          : "N");
        }
        lines << cells.join(" | ");
    }
    return lines;
}

QStringList User::lines(int nth) const {
    return lines_of(list(nth));
}

QString User::current_line(int nth) const {
    // `selectedRows` lists rows that are selected across all columns, so a single selected cell in
    // a wider grid gives no current line.
    const auto selected = list(nth).selectionModel()->selectedRows();
    return selected.isEmpty() ? QString() : lines(nth).value(selected.first().row());
}

} // namespace ksw::testing
