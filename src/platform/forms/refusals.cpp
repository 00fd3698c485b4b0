// Saying why a write or a lock was refused, in the words of the screen: a box's caption, never the name that
// the field has in its table.
#include "platform/forms/messages.h"
#include "platform/forms/screen.h"

#include <algorithm>

namespace ksw::forms {
namespace {

/// "auto2.doc_hosp5", as the boxes carry it. An archived table's folder is no part of the name.
QString field_name(const tables::Outcome& refusal) {
    const QString table = QString::fromStdString(refusal.table).section('/', -1);
    return table + '.' + QString::fromStdString(refusal.field);
}

/// A caption of digits alone, as in a numbered list, would name nothing that the user could find.
bool says_something(const QString& caption) {
    return std::any_of(caption.begin(), caption.end(), [](QChar character) { return character.isLetter(); });
}

/// The caption of a box on that field, in the foremost window that has one.
QString caption_of(const Ui& ui, const tables::Outcome& refusal) {
    if (refusal.field.empty())
        return {};
    const QString field = field_name(refusal);
    std::vector<QWidget*> windows = ui.windows_in_reach();
    windows.push_back(ui.main_window());
    for (const QWidget* window : windows) {
        if (!window)
            continue;
        for (const QWidget* box : window->findChildren<QWidget*>()) {
            if (box->property(property::field).toString() == field && says_something(box->accessibleName()))
                return box->accessibleName();
        }
    }
    return {};
}

} // namespace

QString describe(const tables::Outcome& refusal, const QString& caption) {
    const QString what = caption.isEmpty() ? QString("this record") : '"' + caption + '"';
    switch (refusal.refusal) {
    case tables::Refusal::locked:
        return "Another user is working on this record.\n\nNothing was saved. Please try again in a moment.";
    case tables::Refusal::changed_by_another:
        return "Another user has changed " + what +
               " since it was shown to you.\n\nNothing was saved. Note your changes, cancel them, and enter "
               "them again.";
    case tables::Refusal::too_large:
        return (caption.isEmpty() ? QString("A number is too large, or a text too long, to be stored.")
                                  : what + " holds a number too large, or a text too long, to be stored.") +
               "\n\nNothing was saved.";
    case tables::Refusal::none:
        break;
    }
    return {};
}

QString describe(const Ui& ui, const tables::Outcome& refusal) {
    return describe(refusal, caption_of(ui, refusal));
}

} // namespace ksw::forms
