// The box of several lines.
#include "platform/forms/boxes/bound_control.h"
#include "platform/forms/boxes/control_characters.h"
#include "platform/forms/boxes/memo_text.h"
#include "platform/forms/caret.h"
#include "platform/forms/form.h"
#include "platform/forms/messages.h"
#include "platform/forms/theme.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace ksw::forms {
namespace {

// Builds the box of several lines and keeps its text in two forms: the editor's, where each line
// break is one LF, and text_, the stored form with its own breaks. Typing fires textChanged and
// reaches take_edit, which splices the difference into text_ or puts the old text back.
// type_at_caret goes through insert, which checks before it touches the editor. Both paths ask
// admits, and end in changed_by_user when the text is taken.
class MemoEdit : public QPlainTextEdit {
public:
    explicit MemoEdit(const BoxOptions& options)
        : wanted_(width_of_characters(*this, options.characters > 0 ? options.characters : 40) + 12,
                  fontMetrics().lineSpacing() * options.lines + 12) {}

    QSize sizeHint() const override { return wanted_; }
    QSize minimumSizeHint() const override { return {std::min(wanted_.width(), 120), wanted_.height()}; }

private:
    QSize wanted_;
};

/// `toPlainText` would turn no-break spaces into blanks.
QString with_line_feeds(QString raw) {
    return raw.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

class MemoBox : public BoundControl {
public:
    MemoBox(Form& form, QPlainTextEdit& edit, const BoxOptions& options)
        : BoundControl(form, edit, options), edit_(edit) {
        // Mouse events go to the viewport, not to the edit itself, so it needs the filter too.
        watch(*edit.viewport());
        connect(&edit, &QPlainTextEdit::textChanged, this, [this] { take_edit(); });
        if (options.on_select) {
            connect(&edit, &QPlainTextEdit::selectionChanged, this, [this] {
                this->options().on_select(
                    with_line_feeds(edit_.textCursor().selectedText()).replace('\n', "\r\n"));
            });
        }
    }

    void move_to_end() { edit_.moveCursor(QTextCursor::End); }

    void insert(const QString& text) {
        QTextCursor caret = edit_.textCursor();
        const QString edited = with_replaced(text_, caret.selectionStart(), caret.selectionEnd(), text);
        if (edit_.isReadOnly() || !admits(edited))
            return;
        {
            // insertText fires textChanged, and take_edit would then store the new breaks as CR LF
            // instead of as given.
            const QScopedValueRollback own_edit(editing_itself_, true);
            caret.insertText(with_plain_breaks(text));
        }
        text_ = edited;
        changed_by_user();
    }

protected:
    void show(const tables::Value& value) override {
        text_ = Text::decode(value);
        // setPlainText would reset the caret and the undo history, so it is left out when the
        // editor already shows this text.
        if (const QString shown = with_plain_breaks(text_); shown != editor_text())
            edit_.setPlainText(shown);
    }

    std::optional<tables::Value> typed() const override { return Text::encode(text_); }

    void show_read_only(bool read_only) override {
        edit_.setReadOnly(read_only);
        // setReadOnly sets these flags itself and leaves out the keyboard, so this has to come
        // after it.
        if (read_only)
            edit_.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        shade(edit_, read_only);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        // Caught before Control turns Tab into a change of focus. The inserted tab fires
        // textChanged and so meets the same limits as typing. The key is used up even when the
        // form refuses entry.
        if (options().types_tab && key && key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            if (form().enter(*this, Qt::OtherFocusReason) && !edit_.isReadOnly())
                edit_.insertPlainText("\t");
            return true;
        }
        return BoundControl::eventFilter(watched, event);
    }

private:
    QString editor_text() const { return with_line_feeds(edit_.document()->toRawText()); }

    bool admits(const QString& edited) const {
        // With a limit of 100 and a stored text of 120, an edit to 119 passes and one to 121 is
        // refused. A limit of 0 means none.
        const bool too_long = limit() > 0 && edited.size() > limit() && edited.size() > text_.size();
        if (too_long)
            notice(form().ui(), QString("This field holds at most %1 characters.").arg(limit()));
        // Only a memo field keeps a zero character; the engine refuses one in a character field.
        const bool zero = limit() > 0 && edited.contains(QChar(0));
        if (zero && !too_long)
            notice(form().ui(), zero_character_notice);
        return !too_long && !zero && !refuses(edited);
    }

    void take_edit() {
        if (is_showing() || editing_itself_)
            return;
        const QString edited = with_edit_applied(text_, editor_text());
        if (edited == text_)
            return;
        if (!admits(edited))
            return take_back(edited);
        text_ = edited;
        changed_by_user();
    }

    /// Not by undo, which would take the whole run of typing with it.
    void take_back(const QString& refused) {
        const QScopedValueRollback own_edit(editing_itself_, true);
        const QString shown = with_plain_breaks(text_);
        // Moves the caret back by what the refused edit added: X typed into abcd after b leaves it
        // at 3, and 3 - (5 - 4) puts it at 2.
        const qsizetype caret =
            edit_.textCursor().position() - (with_plain_breaks(refused).size() - shown.size());
        QTextCursor all(edit_.document());
        all.select(QTextCursor::Document);
        all.insertText(shown);
        all.setPosition(static_cast<int>(std::clamp<qsizetype>(caret, 0, shown.size())));
        edit_.setTextCursor(all);
    }

    QPlainTextEdit& edit_;
    QString text_; ///< In stored form, and with the trailing blanks that a text field drops.
    // Set while insert or take_back changes the editor, so that take_edit ignores the textChanged
    // this causes.
    bool editing_itself_ = false;
};

MemoBox* focused_memo(const Form& form) {
    const QWidget* focused = form.focusWidget();
    // A Control is a child of its widget, so the box is found among the focused editor's children;
    // a focused widget of another kind yields null.
    for (QObject* part : focused ? focused->children() : QObjectList()) {
        if (auto* box = dynamic_cast<MemoBox*>(part))
            return box;
    }
    return nullptr;
}

} // namespace

void move_caret_to_end(Form& form) {
    if (MemoBox* box = focused_memo(form))
        box->move_to_end();
}

void type_at_caret(Form& form, const QString& text) {
    if (MemoBox* box = focused_memo(form))
        box->insert(text);
}

QWidget* build_memo_box(Form& form, const BoxOptions& options) {
    auto* edit = new MemoEdit(options);
    if (options.fixed_pitch) {
        edit->setFont(fixed_pitch(edit->font()));
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    // Control makes the edit its parent, so the box is deleted along with it.
    new MemoBox(form, *edit, options);
    return edit;
}

} // namespace ksw::forms
