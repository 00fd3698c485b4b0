// Tab 11: the client's notebook. Anyone may add an entry; only the supervisor may change what is written.
#include "clientpages/notebook.h"
#include "clientpages/tabs/client_tabs.h"
#include "clientpages/tabs/notes_parts.h"
#include "data/schema/comments.h"
#include "data/schema/usesys.h"
#include "platform/forms/caret.h"
#include "shell/edit_mode.h"
#include "shell/gates.h"
#include "shell/printing/printing.h"

#include <QScopedValueRollback>

namespace ksw {

using namespace forms;

namespace {

// new_note_box gives the box this name and begin_note looks for it by the same name; if they
// differed, the caret would not get there.
constexpr auto new_note_name = "new_note";

} // namespace

Item with_notebook(CasePage& page, const Item& content) {
    const auto seek_notebook = [&page] {
        // The exchange sets the flag and returns its old value, so everything after it runs once a
        // visit. The order is: has it been sought, does a notebook exist, is the client stored.
        // Only a stored client without a notebook gets a new one. Because the flag is set first, a
        // failure is told once and not at every showing of the tab.
        App& app = page.app;
        // Letters add entries too, so one that exists is read again.
        if (std::exchange(page.visit.notebook_sought, true) || app.tables.comments.refresh() ||
            !app.tables.auto_.on_stored_row())
            return;
        if (const tables::Outcome started = start_notebook(app.tables); !started)
            notice(app.ui, describe(started));
    };
    return updating(seek_notebook, content);
}

// `selection` is kept by reference and written whenever the user selects, so it must live as long
// as the box. The notes tab passes `page.selected_notes` here and to the printers, which is how
// the selected text reaches them.
Box notebook_box(CasePage& page, QString& selection) {
    return case_memo(page, comments::comments)
        .read_only_when([&page] { return !page.edit.modifying_notes; })
        .on_select([&selection](const QString& passage) { selection = passage; })
        .lines(2)
        .called("Notes / Comments")
        .stretch();
}

Box new_note_box(CasePage& page) {
    // The typing goes into `page.edit.new_note` and not into the notebook's row.
    return memo(page.edit.new_note)
        .on_change([&page] {
            // Every change asks for edit mode. If that is refused, the typed text is cleared, so
            // that no note stands in the box outside edit mode.
            if (!turn_off_controls_mainscr(page.app))
                page.edit.new_note.clear();
        })
        .lines(2)
        .named(new_note_name)
        .called("New Comments")
        .visible_when([&page] { return page.edit.writing_note; })
        .stretch();
}

void begin_note(CasePage& page, const QString& beginning) {
    page.edit.new_note = beginning;
    // The box is visible only while this flag is set, so it has to be set before the focus is
    // asked for. If the focus is not given, the caret stays where it is.
    page.edit.writing_note = true;
    if (page.form.focus(new_note_name))
        move_caret_to_end(page.form);
}

QString current_entry_stamp(App& app) {
    return entry_stamp(app.clock.now(), app.tables[usesys::users_init]);
}

Item notes_printers(CasePage& page, const char* selected_caption, const QString& selection,
                    AfterPrint after) {
    const auto print_selected = [&page, &selection, after] {
        // The print page takes the passage from the shared state. It is put there for this one
        // printing, and the former value returns at the end of the block, even after an exception.
        // `selection` is read at the click, not when the page is built.
        const QScopedValueRollback passage(page.app.state.selected_comments, selection);
        print_page(page.app, {"v_page11_x"}, after);
    };
    return Line{"Print All ---", printer_icon(page, "Print All Notes", "v_page11", after), gap(),
                selected_caption, printer_icon(page.app, "Print Selected Notes", print_selected)};
}

Page notes_tab(CasePage& page) {
    App& app = page.app;
    CasePage::Edit& edit = page.edit;
    // Edit mode comes first, and a refusal leaves everything as it was. Ending the modification
    // then hides the notebook, so only the new note, which begins with the stamp, can be typed in.
    const auto add = [&page] {
        if (!turn_off_controls_mainscr(page.app))
            return;
        page.edit.modifying_notes = false;
        begin_note(page, current_entry_stamp(page.app));
    };
    const auto modify = [&app, &edit] {
        if (master_password_gate_with_grace(app, GraceNotice::priviledge))
            edit.modifying_notes = true;
    };
    // The notebook shows outside edit mode and while it is being modified. In edit mode for any
    // other reason it is hidden: the new note takes its place or, if none is being written, the
    // line about Save or Cancel.
    const Condition shows_notebook = [&app, &edit] { return edit.modifying_notes || !app.state.edit_mode; };
    const Column boxes{
        notebook_box(page, page.selected_notes).visible_when(shows_notebook),
        new_note_box(page).on_enter([&edit] { edit.in_note_box = true; }).on_leave([&edit] {
            edit.in_note_box = false;
        }),
        note("The notes show again after Save or Cancel.")
            .centered()
            .visible_when([&edit, shows_notebook] { return !shows_notebook() && !edit.writing_note; })
            .stretch()};
    // Both commands disappear while the caret is in the new note, so neither can be started in the
    // middle of typing.
    const Line commands{
        Line{button("Add New Comments", add), button("Modify Comments", modify)}.visible_when(
            [&edit] { return !edit.in_note_box; }),
        spacer(),
        notes_printers(page, "Print Selected  Text ---", page.selected_notes, AfterPrint::flush_and_notice)};
    return with_notebook(
        page, Column{heading("Notes / Comments"), Column(boxes).stretch(), sized(commands, 0, 24)});
}

} // namespace ksw
