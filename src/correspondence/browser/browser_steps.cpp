// What the record browser's buttons do to the table.
#include "correspondence/browser/record_browser.h"

#include <QScopeGuard>

namespace ksw {

using namespace forms;

namespace {

constexpr auto end_of_file = "End of file.";

} // namespace

void delete_and_move_on(Ui& ui, tables::Cursor& cursor) {
    cursor.remove();
    if (commit_or_revert(ui, cursor) && !cursor.next()) {
        notice(ui, end_of_file);
        cursor.last();
    }
}

void RecordBrowser::show_row() {
    // Another user may have taken the row out of this user's sight since it was last read.
    if (cursor_.refresh() && !cursor_.in_view())
        back_to_shown_row();
    row_ = Record::copy_of(cursor_);
}

void RecordBrowser::back_to_shown_row() {
    if (!cursor_.previous())
        cursor_.first();
}

void RecordBrowser::set_mode(Mode mode) {
    mode_ = mode;
    if (variant_.greys_menu_while_editing && editing())
        menu_was_greyed_ = std::exchange(app_.state.editing, true);
    else if (variant_.greys_menu_while_editing)
        app_.state.editing = menu_was_greyed_;
    if (!editing()) {
        cursor_.unlock();
        show_row();
        has_row_ = cursor_.has_row();
    }
    screen_.focus_first();
}

bool RecordBrowser::has_row_or_tell() {
    const bool there = cursor_.refresh() && cursor_.in_view();
    if (!there)
        notice(app_.ui, end_of_file);
    return there;
}

void RecordBrowser::previous() {
    if (!cursor_.previous()) {
        notice(app_.ui, "Top of file.");
        cursor_.first();
    }
}

void RecordBrowser::next() {
    if (!cursor_.next()) {
        notice(app_.ui, end_of_file);
        if (!variant_.next_leaves_last_row)
            cursor_.last();
    }
}

void RecordBrowser::loc_dlog() {
    tables::Cursor list = cursor_.clone();
    list.set_view(variant_.view);
    if (!list.has_row())
        list.last();
    // However the list is closed, its highlighted row counts.
    pick_row(app_.ui, variant_.list_window, list, variant_.list_columns);
    if (cursor_.go(list.record_number()) && !cursor_.in_view()) {
        back_to_shown_row();
        if (variant_.on_refused_pick)
            variant_.on_refused_pick();
    }
}

void RecordBrowser::add() {
    row_ = Record(cursor_.structure());
    if (variant_.stamp)
        variant_.stamp(row_);
    set_mode(Mode::adding);
}

void RecordBrowser::edit() {
    if (!has_row_or_tell())
        return;
    if (!cursor_.lock_row()) {
        notice_and_wait(app_.ui, "Sorry, could not lock record -- try again later.");
        return;
    }
    // The lock may have waited for a Save that took the row out of this user's sight.
    if (!cursor_.in_view())
        return cursor_.unlock();
    row_ = Record::copy_of(cursor_);
    set_mode(Mode::changing);
}

void RecordBrowser::save() {
    // After a failure the typing is still in the copy, and the cursor is where it was.
    auto take_back = qScopeGuard([this, shown = cursor_.record_number()] {
        cursor_.revert();
        cursor_.go(shown);
    });
    if (mode_ == Mode::adding)
        cursor_.append();
    cursor_.copy_from(row_);
    if (variant_.before_save && !variant_.before_save(cursor_))
        return;
    if (!done(app_.ui, cursor_.commit()))
        return;
    take_back.dismiss();
    set_mode(Mode::viewing);
}

void RecordBrowser::cancel() {
    set_mode(Mode::viewing);
    notice(app_.ui, "Edits Canceled.");
}

void RecordBrowser::remove() {
    const bool allowed = variant_.may_delete();
    if (!has_row_or_tell() || !allowed || !variant_.confirm_delete())
        return;
    delete_and_move_on(app_.ui, cursor_);
    has_row_ = cursor_.has_row();
}

} // namespace ksw
