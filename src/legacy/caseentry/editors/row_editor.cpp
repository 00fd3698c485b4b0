// Each Save and Delete is a commit of its own, whatever becomes of the page below.
#include "legacy/caseentry/editors/row_editor.h"

#include "clientpages/records/child_rows.h"
#include "data/schema/auto.h"
#include "data/schema/rolodex.h"
#include "legacy/caseentry/records/linked_rows.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

/// True when a contact was chosen; it is the cursor's row.
bool pick_contact(Ui& ui, tables::Cursor& contacts) {
    Screen screen(ui, {.name = "steal_dat", .title = "ROLODEX TRANSFER WINDOW", .size = {520, 300}});
    bool chosen = false;
    // Runs on Enter or a double click in the grid. The flag is set before the window closes, so a
    // close by Escape leaves it false and the caller copies nothing.
    const auto choose = [&] {
        chosen = true;
        screen.close();
    };
    screen.run(
        Column{Grid(contacts, {column("Company", rolodex::rolocomp), column("City", rolodex::rolocity)})
                   .lines(8)
                   .on_choose(choose)
                   .called("Contacts")
                   .stretch(),
               "- To Transfer Data Press ENTER or DBL CLICK Mouse", "- To Abort Any Changes Press ESCape"});
    return chosen;
}

} // namespace

// The initialisers rely on the order of the members in the class: `variant_` must exist before its
// table is opened, and `copy_` before the screen is bound to its row. Boxes follow `editing_` of
// this editor, not `app.state.editing`.
RowEditor::RowEditor(OlderScreens& older, EditorVariant variant)
    : older_(older), variant_(std::move(variant)), rows_(older.app.tables.open(variant_.table)),
      screen_(older.app.ui, {.name = variant_.name, .title = variant_.title, .frame = Frame::no_close_box},
              {rows_of(copy_.row()), {.editable = [this] { return editing_; }}}) {}

Button RowEditor::rolodex_button(const QString& name, const QString& tip, const Contact& target) {
    // `target` is captured by value because the button runs this long after the call that built it
    // has returned.
    const auto transfer = [this, target] {
        // A cursor is opened for each press, in company order, and closed when the transfer ends.
        tables::Cursor contacts = older_.app.tables.open(rolodex::table, "rolocomp");
        if (pick_contact(older_.app.ui, contacts))
            copy_contact(contacts, target, rows_of(copy_.row()));
    };
    return icon_button("rolodex", tip, transfer).named(name).enabled_when([this] { return editing_; });
}

void RowEditor::run(const Item& fields, RecordNumber first) {
    // The copy must be filled before the screen opens on it.
    show(first);
    screen_.run(Column{fields, gap(), buttons()});
}

Item RowEditor::buttons() {
    const Condition browsing = [this] { return !editing_; };
    // Add and Edit turn into Save and Cancel where they stand.
    const auto turning = [this](bool adds, const char* caption, Action action) {
        // The usual caption shows while browsing, the other one while editing. With
        // `edit_before_add` set, the first button reads Edit, then Save, and the second reads Add,
        // then Cancel; without it the first reads Add, then Save, and the second Edit, then
        // Cancel.
        const char* usual = adds ? "&Add" : "&Edit";
        return button(
            [this, caption, usual] { return QString(editing_ ? caption : usual); },
            [this, adds, action = std::move(action)] { editing_ ? action() : start_editing(adds); });
    };
    return Buttons{
        button(variant_.previous_caption, [this] { move(-1); }).enabled_when(browsing),
        button("&Next", [this] { move(1); }).enabled_when(browsing),
        turning(!variant_.edit_before_add, "&Save", [this] { save(); }),
        turning(variant_.edit_before_add, "&Cancel", [this] { show(shown_); }).cancels(),
        button("&Delete", [this] { remove(); }).enabled_when([this] { return !editing_ && shown_ != 0; }),
        button("E&xit", screen_.closer()).enabled_when(browsing)};
}

/// A row that is gone gives way to the client's first one.
void RowEditor::show(RecordNumber record) {
    // Record 0 asks for the client's first row. `shown_` is read back from the cursor and not
    // taken from `record`, since the cursor may have landed elsewhere; it is 0 when there is no
    // row to show, which also disables Delete.
    go_to_linked_row(rows_, older_.client.row(), record);
    copy_.load(rows_);
    shown_ = rows_.record_number();
    editing_ = false;
}

void RowEditor::move(int by) {
    const std::vector<RecordNumber> rows = linked_rows(rows_, older_.client.row());
    // The list is read anew at each press. With rows 4, 9 and 12 and row 9 shown, Next gives 1 + 1
    // = 2 and shows row 12; a further Next gives 3, which equals the size, so the notice appears.
    // If the shown row has left the list, `find` yields the end and Previous goes to the last row.
    const auto place = std::find(rows.begin(), rows.end(), shown_) - rows.begin() + by;
    const bool has_further = place >= 0 && place < std::ssize(rows);
    // At either end the shown row is read again, and the notice comes after it.
    show(has_further ? rows.at(static_cast<std::size_t>(place)) : shown_);
    if (!has_further)
        fox_alert1(older_.app, variant_.no_further_row);
}

void RowEditor::start_editing(bool adding) {
    // Reads the row afresh, so that editing starts from what is stored now and not from what was
    // shown some time ago.
    show(shown_);
    if (adding) {
        // Past the last row the copy is blank and has record number 0, by which `store` knows an
        // added row. `shown_` is left alone.
        rows_.go_past_last();
        copy_.load(rows_);
    }
    editing_ = true;
    // The boxes have to take up the new edit state before one of them can be given the focus.
    screen_.refresh();
    screen_.focus_first();
}

tables::Outcome RowEditor::store(tables::Cursor& stored) const {
    const SharedTables& tables = older_.app.tables;
    // Held until the method returns, so the check on the client, the append, the changes and the
    // commit happen with no other writer in between.
    const auto lock = tables.database().lock_for_writing();
    // A row added to a client who was deleted or archived meanwhile would never be seen again.
    if (tables::Cursor clients = tables.open(auto_::table, "client_id");
        !seek_client(clients, older_.client.row()))
        return {tables::Refusal::changed_by_another, clients.table_name()};
    if (copy_.record_number() == 0)
        append_linked_row(stored, older_.client.row());
    else
        stored.go(copy_.record_number());
    // A refusal leaves before the commit below.
    const tables::Outcome put = copy_.put_changes(stored);
    if (!put)
        return put;
    claim_older_row(stored, older_.client.row());
    return stored.commit();
}

void RowEditor::save() {
    // Works on a clone, so `rows_` stays where it is if the store is refused; `editing_` and the
    // typed copy then remain for another try. On success `show` goes to the stored row, which for
    // an added one is its new number, and ends editing.
    if (tables::Cursor stored = rows_.clone(); done(older_.app.ui, store(stored)))
        show(stored.record_number());
}

void RowEditor::remove() {
    if (!variant_.confirm_delete())
        return;
    // If the row can no longer be reached there is nothing to delete, and the editor just moves on
    // to the client's first row. A refused commit returns early and keeps the row on show.
    if (tables::Cursor stored = rows_.clone(); stored.go(shown_)) {
        stored.remove();
        if (!done(older_.app.ui, stored.commit()))
            return;
    }
    show(0);
}

} // namespace ksw
