// The boxes whose value is picked: lists and check boxes.
#include "platform/fields/code_page.h"
#include "platform/forms/boxes/bound_control.h"
#include "platform/forms/boxes/screening.h"
#include "platform/forms/form.h"
#include "platform/forms/theme.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace ksw::forms {
namespace {

// One class serves both the plain drop-down and the combo with a line to type in;
// box_.isEditable() tells them apart throughout.
class ListBox : public BoundControl {
public:
    ListBox(Form& form, QComboBox& box, const BoxOptions& options)
        : BoundControl(form, box, options), box_(box) {
        box.setMaxVisibleItems(20);
        // The list has to be filled before the width is worked out, which counts and measures the
        // entries.
        fill();
        // Without a set width, a field of 40 characters gives 24 and one of 10 gives 10. A
        // drop-down that has entries goes by its widest one instead, up to 50 characters.
        int wanted =
            width_of_characters(box, options.characters > 0 ? options.characters : std::min(limit(), 24));
        if (options.characters == 0 && options.kind == BoxKind::drop_down && box.count() > 0)
            wanted = std::min(widest_entry(), width_of_characters(box, 50));
        box.setFixedSize(wanted + 30, box.fontMetrics().height() + 7);

        // Qt sends activated only for the user's own choice, not when show() or fill() sets the
        // index.
        connect(&box, &QComboBox::activated, this, [this] { changed_by_user(true); });
        if (QLineEdit* edit = box.lineEdit()) {
            watch(*edit);
            // Qt's own completion would alter what is being typed, and its insert policy would add
            // typed text to the list.
            box.setCompleter(nullptr);
            box.setInsertPolicy(QComboBox::NoInsert);
            // Else Qt takes leaving the line with an entry's text in it for a pick of that entry.
            disconnect(edit, &QLineEdit::editingFinished, &box, nullptr);
            box.setValidator(new Screening(box, [this](QString& text, int& caret) {
                if (!is_showing())
                    keep_to_one_line(text, caret);
                if (this->options().upper && !is_showing())
                    text = upper(text);
                // Stored values pass as they are while being shown, and a text that is in the list
                // passes whatever its length. Only other typing is held to the limit.
                return is_showing() || box_.findText(text) >= 0 ||
                       (!refuses(text) && fit_to_limit(text, caret, limit(), 0));
            }));
            connect(edit, &QLineEdit::textEdited, this, [this] { changed_by_user(); });
        }
    }

    bool enter() override {
        if (!BoundControl::enter())
            return false;
        // The choices can differ from one entry to the next, so the list is fetched again each
        // time the box is entered.
        fill();
        return true;
    }

protected:
    void show(const tables::Value& value) override {
        const QString text = Text::decode(value);
        if (!box_.isEditable()) {
            // A stored value that the list lacks is shown all the same.
            box_.setPlaceholderText(text.isEmpty() ? " " : text);
            // A stored "X" that is not in the list gives index -1, and the placeholder then shows
            // the "X".
            box_.setCurrentIndex(box_.findText(text));
            return;
        }
        // The index goes first, because setting it overwrites the line; the stored text then has
        // the last word, in the list or not.
        box_.setCurrentIndex(box_.findText(text));
        box_.setEditText(text);
        box_.lineEdit()->setCursorPosition(0);
    }

    std::optional<tables::Value> typed() const override { return Text::encode(box_.currentText()); }

    void show_read_only(bool read_only) override {
        // A plain drop-down has no line to lock. A pick in a read-only one is turned down by
        // admit_change(), and the known value comes back.
        if (box_.isEditable())
            box_.lineEdit()->setReadOnly(read_only);
        shade(box_, read_only);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A wheel that passes over a box must never change a case.
        return event->type() == QEvent::Wheel || BoundControl::eventFilter(watched, event);
    }

private:
    void fill() {
        const QStringList entries = options().choices.list();
        // Rebuilding is skipped when nothing has changed, which spares the selection.
        if (entries == entries_)
            return;
        entries_ = entries;
        // Kept because clear() also empties the current text. It is put back even when the new
        // list no longer has it, as far as the box has a line to hold it.
        const QString shown = box_.currentText();
        box_.clear();
        box_.addItems(entries);
        box_.setCurrentIndex(box_.findText(shown));
        box_.setEditText(shown);
        // The opened list may be wider than the box, so long entries can be read in full.
        box_.view()->setMinimumWidth(widest_entry() + 30);
    }

    int widest_entry() const {
        int widest = 0;
        for (const QString& entry : entries_)
            widest = std::max(widest, box_.fontMetrics().horizontalAdvance(entry));
        return widest;
    }

    QComboBox& box_;
    // The entries as last put into the box: fill() compares against them and widest_entry()
    // measures them.
    QStringList entries_;
};

class CheckBox : public BoundControl {
public:
    CheckBox(Form& form, QCheckBox& box, const BoxOptions& options)
        : BoundControl(form, box, options), box_(box) {
        // The caption "&Closed" is read out as "Closed", without the mark for the shortcut key.
        box.setAccessibleName(QString(options.caption).remove('&').simplified());
        // clicked comes from the user alone; setChecked() in show() does not send it. Each click
        // is a finished pick.
        connect(&box, &QCheckBox::clicked, this, [this] { changed_by_user(true); });
    }

protected:
    void show(const tables::Value& value) override { box_.setChecked(Flag::decode(value)); }
    // A check box always has a value, so leaving it never brings up a complaint.
    std::optional<tables::Value> typed() const override { return box_.isChecked(); }
    void show_read_only(bool read_only) override { shade(box_, read_only); }

private:
    QCheckBox& box_;
};

} // namespace

QWidget* build_list_box(Form& form, const BoxOptions& options) {
    auto* box = new QComboBox;
    // This must come before ListBox is made, whose constructor sets up the line only if the box
    // already has one.
    box->setEditable(options.kind == BoxKind::combo);
    new ListBox(form, *box, options);
    return box;
}

QWidget* build_check_box(Form& form, const BoxOptions& options) {
    auto* box = new QCheckBox(options.caption);
    new CheckBox(form, *box, options);
    return box;
}

} // namespace ksw::forms
