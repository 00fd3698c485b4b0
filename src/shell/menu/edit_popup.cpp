// The clipboard and search commands of the Edit popup. They change a box as typing does, so its edit policy
// applies to them too.
#include "platform/forms/kit.h"
#include "shell/menu/menu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace ksw {

using namespace forms;

namespace {

/// The one-line box or the memo that has the focus; with neither, every call does nothing.
class FocusedText {
public:
    // The focus is looked up once, here. Make a new object for each command and do not store one,
    // since it holds plain pointers to widgets that it does not own.
    explicit FocusedText(const Ui& ui) {
        QWidget* focused = ui.main_window()->focusWidget();
        // A window can still name a child as its focus widget after the child was hidden, and text
        // that is out of sight must not be changed.
        if (!focused || !focused->isVisible())
            return;
        const auto* list = qobject_cast<QComboBox*>(focused);
        // A list without typing has no line edit, so it leaves both pointers null, as does any
        // widget that is no text box. At most one of the two is ever set.
        line_ = list ? list->lineEdit() : qobject_cast<QLineEdit*>(focused);
        memo_ = qobject_cast<QPlainTextEdit*>(focused);
    }

    explicit operator bool() const { return line_ || memo_; }

    /// For what both kinds of box do under the same name.
    template <class F>
    void apply(F action) const {
        // The action is compiled for both classes, so it may only use members that both have with
        // the same meaning.
        if (line_)
            action(*line_);
        else if (memo_)
            action(*memo_);
    }

    QString selection() const {
        return line_ ? line_->selectedText() : memo_ ? memo_->textCursor().selectedText() : QString();
    }

    // Inserting replaces the selection, so an empty text erases it. The read-only tests are needed
    // because these calls, unlike typing, change a read-only box as well.
    void replace_selection(const QString& text) const {
        if (line_ && !line_->isReadOnly() && line_->hasSelectedText())
            line_->insert(text);
        else if (memo_ && !memo_->isReadOnly() && memo_->textCursor().hasSelection())
            memo_->insertPlainText(text);
    }

    /// Selects the next occurrence after the caret, starting over at the top when there is none.
    bool find(const QString& sought) const {
        // The caller has to make sure that there is a box and that `sought` is not empty. An empty
        // one would match at the caret every time.
        const QString text = line_ ? line_->displayText() : memo_->toPlainText();
        // After a hit the caret stands at the end of the selection, so the next search moves on.
        // In "abcabc", looking for "abc" from the top finds 0, then 3, then nothing after 6, and
        // so starts over at 0.
        const int caret = line_ ? line_->cursorPosition() : memo_->textCursor().selectionEnd();
        qsizetype found = text.indexOf(sought, caret, Qt::CaseInsensitive);
        if (found < 0)
            found = text.indexOf(sought, 0, Qt::CaseInsensitive);
        if (found >= 0)
            select(static_cast<int>(found), static_cast<int>(sought.size()));
        return found >= 0;
    }

    // Needs a box. Numbers out of range go to the nearest line: in a memo of 12 lines, 40 leads to
    // block 11, the last, and 0 to block 0. Lines are the memo's paragraphs, not its wrapped rows.
    // A one-line box goes to its start.
    void go_to_line(int number) const {
        const int last = memo_ ? memo_->blockCount() : 1;
        select(memo_ ? memo_->document()->findBlockByNumber(std::clamp(number, 1, last) - 1).position() : 0,
               0);
    }

private:
    void select(int start, int length) const {
        if (line_)
            return line_->setSelection(start, length);
        QTextCursor cursor = memo_->textCursor();
        cursor.setPosition(start);
        // Moving with the anchor kept is what selects, and it leaves the caret behind the match,
        // where `find` continues.
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        memo_->setTextCursor(cursor);
    }

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};

/// False when it was cancelled.
bool fill_in(Ui& ui, const Window& window, const Item& fields, const char* action) {
    // Set only by the action button, so every other way of closing the screen counts as
    // cancelling. It is read after `run` has returned.
    bool accepted = false;
    Screen screen(ui, window);
    const auto accept = [&] {
        accepted = true;
        screen.close();
    };
    screen.mark_as_message();
    screen.run(Column{
        fields, gap(4),
        Buttons{button(action, accept).on_enter(), button("Cancel", screen.closer()).cancels().on_escape()}});
    return accepted;
}

void go_to_line(Ui& ui) {
    // The box is taken before the dialog opens, so the answer applies to the box that had the
    // focus when the command was chosen.
    const FocusedText box(ui);
    int number = 1;
    if (box && fill_in(ui, {.name = "goto_line", .title = "Goto Line"},
                       Fields{{"Line Number", amount(number, "99999")}}, "OK"))
        box.go_to_line(number);
}

/// Remembers what was looked for last.
class Search {
public:
    explicit Search(Ui& ui) : ui_(ui) {}

    void ask_and_find() {
        constexpr int longest = 100;
        const FocusedText box(ui_);
        if (box && fill_in(ui_, {.name = "find_text", .title = "Find"},
                           Fields{{"Look For", text(sought_, longest).width(30)},
                                  {"Replace With", text(replacement_, longest).width(30)}},
                           "Find"))
            find_in(box);
    }

    void find_again() {
        if (sought_.isEmpty())
            ask_and_find();
        else
            find_in(FocusedText(ui_));
    }

    // The first call usually only finds; the next one replaces what was found and moves on. The
    // selection is compared without regard to case, as in `find`, so "Smith" is replaced when
    // "smith" was sought. Any other selected text is left alone.
    void replace_and_find_again() {
        const FocusedText box(ui_);
        if (!sought_.isEmpty() && box.selection().compare(sought_, Qt::CaseInsensitive) == 0)
            box.replace_selection(replacement_);
        find_again();
    }

private:
    // Quiet without a box or a text to look for; the notice appears only after a real search.
    void find_in(const FocusedText& box) {
        if (box && !sought_.isEmpty() && !box.find(sought_))
            notice(ui_, '"' + sought_ + "\" was not found.");
    }

    Ui& ui_;
    QString sought_, replacement_;
};

MenuEntry command(const char* caption, const QKeySequence& key, const char* hint, Action action) {
    return {.caption = caption, .action = std::move(action), .key = key, .hint = hint, .keeps_focus = true};
}

} // namespace

std::vector<MenuEntry> edit_popup(Ui& ui) {
    // The box is looked up on each use, so a menu that is built once follows the focus.
    const auto in_box = [&ui](auto action) { return [&ui, action] { FocusedText(ui).apply(action); }; };
    // The three search commands share this object, and their actions keep it alive. That is how
    // Find Again knows the text that Find asked for.
    const auto search = std::make_shared<Search>(ui);
    return {
        command("Cu&t", Qt::CTRL | Qt::Key_X, "Remove selection and put it on the clipboard",
                in_box([](auto& box) { box.isReadOnly() ? box.copy() : box.cut(); })),
        command("&Copy", Qt::CTRL | Qt::Key_C, "Copy selection and put it on the clipboard",
                in_box([](auto& box) { box.copy(); })),
        command("&Paste", Qt::CTRL | Qt::Key_V, "Paste contents of the clipboard at the insertion point",
                in_box([](auto& box) {
                    if (!box.isReadOnly())
                        box.paste();
                })),
        command("Clear", {}, "Erase selection", [&ui] { FocusedText(ui).replace_selection({}); }),
        // It shows no key: Ctrl+A types the at sign.
        command("Select &All", {}, "Select all lines of text or objects in current window",
                in_box([](auto& box) { box.selectAll(); })),
        {},
        command("Goto &Line...", {}, "Move cursor to designated line number", [&ui] { go_to_line(ui); }),
        command("&Find...", Qt::CTRL | Qt::Key_F, "Search for text", [search] { search->ask_and_find(); }),
        command("Find A&gain", Qt::CTRL | Qt::Key_G, "Repeat the last text search",
                [search] { search->find_again(); }),
        command("R&eplace And Find Again", Qt::CTRL | Qt::Key_E, "Replace text and continue search",
                [search] { search->replace_and_find_again(); })};
}

} // namespace ksw
