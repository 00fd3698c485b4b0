// A menu bar as a declaration.
#include "platform/forms/menu.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QShortcut>
#include <QShortcutEvent>

namespace ksw::forms {
namespace {

/// Where a pad and an enabled button share a key, Qt would give it to each in turn. It is the button's: the
/// pad can still be had by Alt and then its letter.
class ButtonsFirst : public QObject {
public:
    explicit ButtonsFirst(QMenuBar& bar) : QObject(&bar), bar_(bar) {
        bar.installEventFilter(this);
        for (QShortcut* key : bar.findChildren<QShortcut*>())
            key->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut)
            return false;
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        for (QAbstractButton* button : bar_.window()->findChildren<QAbstractButton*>()) {
            if (button->shortcut() == key && button->isVisible() && button->isEnabled() &&
                button->window() == bar_.window()) {
                button->click();
                return true;
            }
        }
        return false;
    }

private:
    QMenuBar& bar_;
};

QAction* make_command(Ui& ui, QWidget& parent, const MenuEntry& entry) {
    auto* action = new QAction(entry.caption, &parent);
    action->setSeparator(entry.caption.isEmpty());
    action->setShortcut(entry.key);
    action->setCheckable(entry.checked != nullptr);
    QObject::connect(action, &QAction::triggered, action, [&ui, entry] {
        ui.run([&] {
            if (entry.keeps_focus || ui.leave_current())
                entry.action();
        });
    });
    return action;
}

} // namespace

void add_entries(Ui& ui, QWidget& parent, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries) {
        QAction* action = nullptr;
        if (entry.entries.empty()) {
            action = make_command(ui, parent, entry);
        } else {
            auto* menu = new QMenu(entry.caption, &parent);
            // Two separators in a row are meant as two lines.
            menu->setSeparatorsCollapsible(false);
            add_entries(ui, *menu, entry.entries);
            action = menu->menuAction();
            if (auto* bar = qobject_cast<QMenuBar*>(&parent); bar && !entry.key.isEmpty())
                new QShortcut(entry.key, bar, menu, [bar, action] {
                    if (action->isEnabled())
                        bar->setActiveAction(action);
                });
        }
        action->setStatusTip(entry.hint);
        parent.addAction(action);
        const bool does_something = entry.action || !entry.entries.empty();
        ui.on_refresh(*action, [action, does_something, enabled = entry.enabled, checked = entry.checked] {
            action->setEnabled(does_something && (!enabled || enabled()));
            action->setChecked(checked && checked());
        });
    }
}

void fill_menu_bar(Ui& ui, QMenuBar& bar, const std::vector<MenuEntry>& entries) {
    add_entries(ui, bar, entries);
    new ButtonsFirst(bar);
}

} // namespace ksw::forms
