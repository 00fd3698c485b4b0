// Finding clipped captions, overlapping controls and nameless boxes.
#include "support/windows/layout_check.h"

#include "platform/forms/screen.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace ksw::testing {
namespace {

// Walks the visible widgets of a window and collects a sentence for each fault. `layout_faults`
// compares the window with its designed size and then hands it to `check`, which looks at a
// widget's own size and name, then at how its children lie, and calls itself for each child. One
// list is passed all the way down, so the faults come in the order of the walk.
QString name_of(const QWidget& widget) {
    for (const QString& name : {widget.property("text").toString().left(40), widget.accessibleName(),
                                widget.property(forms::property::field).toString(), widget.objectName()}) {
        if (!name.isEmpty())
            return '"' + name + '"';
    }
    // A container without a name is called after a label found at any depth inside it, as in: the
    // part with "Phone". Failing that, its class name has to do.
    const auto* label = widget.findChild<QLabel*>();
    return label ? "the part with " + name_of(*label) : QString(widget.metaObject()->className());
}

QString size_text(QSize size) {
    return QString("%1 x %2").arg(size.width()).arg(size.height());
}

bool is_box(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QPlainTextEdit*>(&widget);
}

QSize needed_size(const QWidget& widget) {
    // A wrapped label can take any width, so only its height counts, measured at the width it has
    // now. If its text needs 45 pixels there and it is 30 high, it is clipped.
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->wordWrap())
        return {0, label->heightForWidth(label->width())};
    // Equal limits mean a fixed size, which is not measured: a need of 0 by 0 can never exceed
    // what the widget has.
    const bool fixed = widget.minimumSize() == widget.maximumSize();
    const bool shows_text = qobject_cast<const QLabel*>(&widget) ||
                            qobject_cast<const QAbstractButton*>(&widget) || is_box(widget);
    return shows_text && !fixed ? widget.minimumSizeHint() : QSize(0, 0);
}

void check(const QWidget& widget, QStringList& faults) {
    if (const QSize needed = needed_size(widget);
        needed.width() > widget.width() || needed.height() > widget.height())
        faults << name_of(widget) + " is clipped: it has " + size_text(widget.size()) + " and needs " +
                      size_text(needed);
    if (is_box(widget) && widget.accessibleName().isEmpty())
        faults << name_of(widget) + " has no accessible name";
    // The contents may rightly be larger than the area that scrolls them, so the walk goes on from
    // them and skips the viewport, which they would seem to reach out of.
    if (const auto* area = qobject_cast<const QScrollArea*>(&widget); area && area->widget())
        return check(*area->widget(), faults);
    if (is_box(widget) || qobject_cast<const QAbstractScrollArea*>(&widget) ||
        qobject_cast<const QCalendarWidget*>(&widget))
        return;

    std::vector<const QWidget*> placed;
    for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // `isVisible` is false for every child of a window that is not shown, so the window must
        // be on screen for its children to be checked.
        if (!child->isVisible() || child->isWindow() || child->size().isEmpty())
            continue;
        if (!widget.rect().contains(child->geometry()))
            faults << name_of(*child) + " reaches out of its place";
        if (!child->property(forms::property::may_overlap).toBool()) {
            // Comparing only with those already placed takes each pair once. Neighbours that
            // merely touch do not intersect. A child that may overlap is never added, so later
            // ones are not held against it either.
            for (const QWidget* other : placed) {
                if (other->geometry().intersects(child->geometry()))
                    faults << name_of(*child) + " overlaps " + name_of(*other);
            }
            placed.push_back(child);
        }
        check(*child, faults);
    }
}

} // namespace

QStringList layout_faults(const QWidget& window) {
    QStringList faults;
    const QSize designed = window.property(forms::property::designed_size).toSize();
    // `expandedTo` takes the larger of each dimension, so only a window that is too large differs:
    // against 600 x 400, a window of 620 x 380 gives 620 x 400 and is a fault, while 580 x 380
    // passes. Without the property the size is invalid and nothing is compared.
    if (designed.isValid() && window.size().expandedTo(designed) != designed)
        faults << "the window needs " + size_text(window.size()) + " but is meant to be " +
                      size_text(designed);
    check(window, faults);
    return faults;
}

} // namespace ksw::testing
