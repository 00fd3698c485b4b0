// The designer's window: its menu, its tools, and saving.
#include "platform/reportwriter/designer/designer.h"

#include "platform/forms/kit.h"
#include "platform/reportwriter/compose/document.h"
#include "platform/reportwriter/designer/opening.h"
#include "platform/reportwriter/designer/tools.h"
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/layout/layout_text.h"
#include "platform/reportwriter/paging/fonts.h"
#include "platform/reportwriter/preview/preview.h"

#include <QFontDatabase>
#include <QMenuBar>
#include <QStatusTipEvent>

namespace ksw::reportwriter {
namespace {

using forms::button;
using forms::Icon;
using forms::Item;
using forms::MenuEntry;

// The three fixed names go first and removeDuplicates keeps the first of equal names, so they head
// the list even when the system has families of the same name.
QStringList font_names() {
    QStringList names{sans_font, serif_font, mono_font};
    names += QFontDatabase::families(QFontDatabase::Latin);
    names.removeDuplicates();
    return names;
}

class Designer : public forms::Screen {
public:
    // The initialisers run in the order in which the fields are declared. stored_text() reads
    // store_ and name_, so both must stay declared before last_seen_.
    Designer(forms::Ui& ui, const DesignerOptions& options, const LayoutStore& store, const Layout& layout,
             const Context& context)
        : Screen(ui, {.name = "layout_designer", .title = options.title, .size = options.size}),
          store_(store), name_(layout.name), last_seen_(stored_text()), context_(context),
          editor_(*new Editor(layout, context)) {
        // One handler serves typing, cursor moves and changes of the selection. It holds its own
        // copy of on_activity, which may be empty.
        const auto follow = [this, on_activity = options.on_activity] {
            if (on_activity)
                on_activity();

            // The signals arrive while the text edit is still at work, so the refresh is queued
            // and runs once control is back in the event loop. Having `this` as its context
            // object, a queued call is dropped if the window is destroyed first.
            QMetaObject::invokeMethod(
                this, [this] { this->ui().refresh(); }, Qt::QueuedConnection);
        };
        connect(&editor_, &QTextEdit::textChanged, this, follow);
        connect(&editor_, &QTextEdit::cursorPositionChanged, this, follow);
        connect(&editor_, &QTextEdit::selectionChanged, this, follow);
        editor_.on_token_double_click([this](const QTextCursor& token) {
            this->ui().run([&] { edit_token(this->ui(), editor_, context_, token); });
        });
        on_open([this] { focus("sheet"); });
        // The window's own ways of closing pass through may_close() as the Close button does, so
        // the user is asked about unsaved changes in either case.
        on_close_request([this] { return may_close(); });
        hot_key(Qt::CTRL | Qt::Key_S, [this] { save(); });
    }

    Item content() {
        const forms::Line tools{
            forms::drop_down(font_, font_names()).width(16).on_pick([this] { apply_font(); }).called("Font"),
            forms::combo(size_, {"8", "9", "10", "11", "12", "14", "16", "18", "24", "36"})
                .width(4)
                .on_pick([this] { apply_size(); })
                .on_leave([this] { apply_size(); })
                .called("Size"),
            forms::tool_bar(format_tools(editor_)), forms::tool_bar(content_tools(ui(), editor_, context_))};
        const forms::Line foot{
            forms::label([this] { return status(); })
                .elided()
                .on_click([this] { go_to_problem(); })
                .named("status")
                .stretch(),
            button("Pre&view", [this] { preview_layout(); }),
            button("&Save", [this] { save(); }).enabled_when([this] { return editor_.sheet().isModified(); }),
            button("&Close", [this] { close_if_done(); })};
        // follow_editor() is handed over as the updating step, so the font and size boxes, which
        // are bound to font_ and size_, come to show the letters at the cursor.
        return forms::updating(
            [this] { follow_editor(); },
            forms::Column{
                forms::custom([this](Form&) { return mod_repo(); }), tools,
                forms::custom([this](Form&) { return &editor_; }).named("sheet").called("Layout").stretch(),
                foot});
    }

    /// Escape is too easily pressed while writing.
    bool press_escape() override { return true; }

    /// It starts as changes that are not saved yet. When the layout has been saved since they were made,
    /// saving them asks before it replaces that version.
    void take_over_changes(bool saved_since) {
        // The changes came in with the layout, so the document would count as unmodified: Save
        // would stay disabled and closing would not ask. With last_seen_ cleared, save() finds
        // that the stored text differs from it and asks before replacing; if nothing can be loaded
        // from the store, both are empty and it does not ask.
        editor_.sheet().setModified(true);
        if (saved_since)
            last_seen_.clear();
    }

    /// A window that was closed for the user, such as by the idle time of the screen below, has not asked
    /// about its changes. They are kept beside the layout, for the next time that it is opened.
    void keep_unasked_changes() {
        // asked_ is set only by may_close(). If it is still false here, the window went away
        // without the user's choosing between saving and discarding.
        if (asked_ || !editor_.sheet().isModified())
            return;
        // The copy is saved under unsaved_name(name_), so the layout stored under name_ stays as
        // it was.
        Layout layout = editor_.sheet().read().layout;
        layout.name = unsaved_name(name_);
        try {
            store_.save(layout);
        } catch (const Error&) { // Nobody is there to be told.
        }
    }

protected:
    // Menu hints reach the window as status tip events. The text goes into hint_, which status()
    // puts before everything else, and an empty tip gives the line back to the problems. Returning
    // true ends the handling here.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::StatusTip)
            return Screen::event(event);
        hint_ = static_cast<QStatusTipEvent*>(event)->tip();
        refresh();
        return true;
    }

private:
    QMenuBar* mod_repo() {
        const auto edit = [](const char* caption, const QKeySequence& key, const char* hint,
                             forms::Action action) {
            return MenuEntry{.caption = caption,
                             .action = std::move(action),
                             .key = key,
                             .hint = hint,
                             .keeps_focus = true};
        };
        const std::vector<MenuEntry> editing{
            edit("&Undo", Qt::CTRL | Qt::Key_Z, "Reverse the most recent edit action",
                 [this] { editor_.undo(); }),
            edit("&Redo", Qt::CTRL | Qt::Key_R, "Repeat the action previously reversed with Undo",
                 [this] { editor_.redo(); }),
            {},
            edit("Cu&t", Qt::CTRL | Qt::Key_X, "Remove selection and put it on the clipboard",
                 [this] { editor_.cut(); }),
            edit("&Copy", Qt::CTRL | Qt::Key_C, "Copy selection and put it on the clipboard",
                 [this] { editor_.copy(); }),
            edit("&Paste", Qt::CTRL | Qt::Key_V, "Paste contents of the clipboard at the insertion point",
                 [this] { editor_.paste(); }),
            edit("Clear", {}, "Erase selection", [this] { editor_.textCursor().removeSelectedText(); }),
            {},
            edit("Select &All", Qt::CTRL | Qt::Key_A, "Select all lines of text or objects in current window",
                 [this] { editor_.selectAll(); })};
        const MenuEntry closing{
            .caption = "&Close", .action = [this] { close_if_done(); }, .hint = "Close the frontmost file"};
        auto* bar = new QMenuBar;
        bar->setObjectName("mod_repo");
        fill_menu_bar(
            ui(), *bar,
            {{.caption = "&File", .entries = {closing}, .hint = "Close the layout"},
             {.caption = "&Edit", .entries = editing, .hint = "Edit text or manipulate OLE objects"}});
        return bar;
    }

    // Refreshes come often, so the boxes are overwritten only when the letters at the cursor
    // differ from those seen last; a size that is half typed survives the other refreshes. The
    // test for an empty font_ fills the boxes the first time, when the letters may happen to equal
    // the default shown_.
    void follow_editor() {
        editor_.check();
        if (const Letters letters = editor_.letters();
            std::exchange(shown_, letters) != letters || font_.isEmpty()) {
            font_ = letters.font;
            size_ = QString::number(letters.size);
        }
    }

    // The format carries nothing but the families, so merging it leaves size, weight and the rest
    // of the selection as they are.
    void apply_font() {
        QTextCharFormat format;
        format.setFontFamilies(families_for(font_));
        editor_.mergeCurrentCharFormat(format);
        focus("sheet");
    }

    // Text that is no number converts to 0 and fails the lower bound. With 10 at the cursor, "12"
    // is applied, while "300" or "abc" is ignored and the box goes back to 10. An unchanged size
    // is skipped, because merely leaving the box would otherwise force one size on a selection of
    // mixed sizes.
    void apply_size() {
        const double size = size_.toDouble();
        if (size >= 1 && size <= 200 && size != shown_.size)
            editor_.setFontPointSize(size);
        size_ = QString::number(editor_.letters().size);
    }

    QString status() const {
        if (!hint_.isEmpty())
            return hint_;
        if (editor_.problems().empty())
            return "Text in {braces} is filled in when the layout prints.";
        return "Marked in red: " + editor_.problems().front().message;
    }

    void go_to_problem() {
        if (editor_.problems().empty())
            return;
        // Setting the position without keeping the anchor drops the selection, so what is typed
        // next does not replace it. The position dates from the last check(), which is why
        // show_problem() checks first.
        QTextCursor cursor = editor_.textCursor();
        cursor.setPosition(editor_.problems().front().position);
        editor_.setTextCursor(cursor);
        focus("sheet");
    }

    /// What the user is to be told of the first problem, to which the cursor goes; empty without one.
    QString show_problem() {
        editor_.check();
        go_to_problem();
        if (editor_.problems().empty())
            return {};
        return "The layout cannot print until the place marked in red is mended.\n\n" +
               editor_.problems().front().message;
    }

    void preview_layout() {
        if (const QString problem = show_problem(); !problem.isEmpty())
            return tell(ui(), problem, Icon::warning);
        // The layout is read from the sheet and not from the store, so the preview includes
        // changes that are not saved. Unlike save(), it gives the user no way past a problem.
        show_preview(ui(), paginate(compose(editor_.sheet().read().layout, context_)), "Preview");
        focus("sheet");
    }

    /// Empty while the layout is missing or damaged.
    QByteArray stored_text() const {
        try {
            return layout_text(store_.load(name_));
        } catch (const Error&) {
            // An empty result stands for "nothing readable". If the layout was missing on opening
            // and still is, the two texts agree and save() does not ask; if someone has created it
            // meanwhile, they differ and it does.
            return {};
        }
    }

    // Returns false when the user declines either question, and then nothing has been written.
    // may_close() relies on this to keep the window open.
    bool save() {
        if (const QString problem = show_problem();
            !problem.isEmpty() && !ask(ui(), problem + "\n\nSave it as it is?"))
            return false;
        if (stored_text() != last_seen_ &&
            !ask(ui(), "Another user has saved this layout since you opened it.\n\n"
                       "Replace that user's version with yours?"))
            return false;
        store_.save(editor_.sheet().read().layout);
        // The text is read back from the store, so the next comparison sets one loaded text
        // against another. The modified flag is cleared after the save, so if saving throws, the
        // changes still count as unsaved.
        last_seen_ = stored_text();
        editor_.sheet().setModified(false);
        focus("sheet");
        return true;
    }

    bool may_close() {
        if (!editor_.sheet().isModified())
            return asked_ = true;
        const int answer = choose(ui(), {.text = "Do you want to save the changes to this layout?",
                                         .icon = Icon::question,
                                         .buttons = {"&Yes", "&No", "Cancel"},
                                         .on_escape = 2});
        // The answers count from 0 in the order of the buttons: 0 is Yes, 1 is No, 2 is Cancel or
        // Escape. Yes counts as decided only if save() went through, so declining one of its
        // questions returns the user to the layout.
        asked_ = answer == 1 || (answer == 0 && save());
        return asked_;
    }

    void close_if_done() {
        if (may_close())
            close();
    }

    const LayoutStore& store_;
    const QString name_;
    // The stored layout's text as of opening or of the last save here; save() compares it with the
    // store to notice another user's version.
    QByteArray last_seen_;
    const Context& context_;
    Editor& editor_; ///< The form owns it, once it is built.
    // The letters from which font_ and size_ were last filled.
    Letters shown_;
    QString font_;
    QString size_;
    QString hint_;
    bool asked_ = false; ///< The user has decided what becomes of the changes.
};

} // namespace

void show_designer(forms::Ui& ui, const LayoutStore& store, const QString& name, const Context& context,
                   const DesignerOptions& options) {
    std::optional<Layout> layout = layout_to_edit(ui, store, name);
    if (!layout)
        return;
    // This comes before the Designer is built, because its constructor makes the editor from the
    // layout.
    const KeptChanges kept = take_kept_changes(ui, store, *layout);
    Designer designer(ui, options, store, *layout, context);
    if (kept.taken)
        designer.take_over_changes(kept.saved_since);
    designer.run(designer.content());
    // It reads the sheet, so it must run while the designer still exists, and after run() has
    // returned, when asked_ has its final value.
    designer.keep_unasked_changes();
}

} // namespace ksw::reportwriter
