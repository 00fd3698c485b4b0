// Telling widgets apart by their Qt classes.
#include "torture/monkey/controls.h"

#include "platform/forms/screen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

namespace ksw::tools {

// Answers the questions that the careless user puts to a widget: whether it takes text, where to
// aim the mouse, what to call it and how much it attracts. The functions keep no state of their
// own and go by qobject_cast, so subclasses count as their Qt base. name_of() matters beyond the
// log, because appeal_of() matches its patterns against the name and the user counts wear under
// it.
bool takes_text(const QWidget& widget) {
    return is<QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QAbstractSpinBox>(widget);
}

// A scroll area handles the mouse through its viewport; events sent to the frame would miss the
// rows and text inside.
QWidget& surface_of(QWidget& control) {
    auto* area = qobject_cast<QAbstractScrollArea*>(&control);
    return area ? *area->viewport() : control;
}

QString name_of(const QWidget& widget) {
    // Only a button's text is a caption. In a line edit the same property holds what was typed,
    // and the name would change with it.
    const QString caption = is<QAbstractButton>(widget) ? widget.property("text").toString() : QString();
    for (QString name : {widget.property(forms::property::field).toString(), caption, widget.accessibleName(),
                         widget.objectName(), widget.toolTip()}) {
        // The access key mark is dropped, so "&Save" becomes "Save" and matches a pattern anchored
        // at the start.
        if (!name.isEmpty())
            return name.remove('&').simplified();
    }
    return widget.metaObject()->className();
}

int appeal_of(const QWidget& widget) {
    // The word boundary lets "No" and "No, thanks" match but not "Notes".
    static const QRegularExpression way_out("^(exit|cancel|close|done|quit|no|return)\\b",
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression way_on("^(save|yes|submit|proceed)\\b",
                                           QRegularExpression::CaseInsensitiveOption);
    if (!widget.isEnabled() || widget.size().isEmpty())
        return 0;
    // A way out gets a quarter of a plain button's appeal, and a way on more than three times as
    // much, so forms are stored far more often than abandoned.
    if (is<QAbstractButton>(widget))
        return way_out.match(name_of(widget)).hasMatch()  ? 30
               : way_on.match(name_of(widget)).hasMatch() ? 400
                                                          : 120;
    if (takes_text(widget))
        return 60;
    // Must come before the last line: item views are scroll areas too and would sink from 240 to
    // 20.
    if (is<QAbstractItemView, QTabBar>(widget))
        return 240;
    if (is<QLabel>(widget))
        return widget.cursor().shape() == Qt::PointingHandCursor ? 100 : 2;
    return is<QAbstractScrollArea, QScrollBar>(widget) ? 20 : widget.isWindow() ? 2 : 0;
}

// Walks the submenus depth first and adds to the list without clearing it. Disabled commands are
// included, so a number keeps its meaning when they switch on or off. Captions keep their "&",
// since the path is later used to find the items again.
void collect_commands(const QWidget& menu, const QStringList& path, std::vector<QStringList>& commands) {
    for (const QAction* item : menu.actions()) {
        if (item->menu())
            collect_commands(*item->menu(), path + QStringList{item->text()}, commands);
        else if (!item->isSeparator())
            commands.push_back(path + QStringList{item->text()});
    }
}

} // namespace ksw::tools
