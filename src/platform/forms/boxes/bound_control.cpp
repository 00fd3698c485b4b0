// The way of a change from the user's key to the row.
#include "platform/forms/boxes/bound_control.h"

#include "platform/forms/boxes/control_characters.h"

#include "platform/fields/code_page.h"
#include "platform/forms/messages.h"
#include "platform/forms/screen.h"
#include "platform/forms/theme.h"
#include "platform/tables/cursor.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace ksw::forms {
namespace {

/// A text that cannot be read is met in its box: the words name the box, and say what it shows meanwhile.
tables::Damaged in_box(const tables::Damaged& error, const QString& box) {
    // The message of the error already opens with this lead, so it is cut off here and put in
    // front again below; left in, the path would be read twice. The full stop goes too, as the
    // detail ends up inside brackets.
    const std::string lead = error.file() + " is damaged: ";
    std::string detail = error.what();
    if (detail.starts_with(lead))
        detail.erase(0, lead.size());
    if (detail.ends_with('.'))
        detail.pop_back();
    // Only the last part of the path is named in the sentence: "C:\d\case.fpt" has its last
    // separator at 4, so the name starts at 5. A path without a separator gives npos, and npos + 1
    // is 0, which keeps it whole.
    const std::string file = error.file().substr(error.file().find_last_of("/\\") + 1);
    return {error.file(),
            lead + "the text of " + box.toStdString() + " on this row could not be found in " + file +
                ", so the box shows none and takes no typing (" + detail + ").",
            error.mend()};
}

} // namespace

// The options are moved into the member, so the body reads options_ and not the emptied parameter.
BoundControl::BoundControl(Form& form, QWidget& widget, BoxOptions options)
    : Control(form, widget), options_(std::move(options)), scope_(form.scope()) {
    set_tab_stop(options_.tab_stop && !options_.display_only);
    if (options_.display_only)
        widget.setFocusPolicy(Qt::NoFocus);
    // A box with a row of its own changes only where rows come from; the edit policy stays that of
    // the form.
    if (options_.row)
        scope_.rows = rows_of(*options_.row);
    if (is_variable()) {
        // A variable belongs to no row. With the scope emptied, row() gives null, and the optional
        // hooks of the policy are skipped wherever they are tested.
        scope_ = {};
    } else {
        widget.setProperty(property::field, options_.binding.field.qualified_name());
        form.enable_when(widget, [this] { return row() != nullptr; });
    }
    form.on_refresh(widget, [this] { load(); });
}

// Null stands for every case without a usable row: no lookup, no row found, or a row that has none
// at present. Callers need to test for null alone.
Row* BoundControl::row() const {
    Row* row = scope_.rows ? scope_.rows(options_.binding.field) : nullptr;
    return row && row->has_row() ? row : nullptr;
}

// Without a row the value is empty. A damaged memo is reported under the name the user knows the
// box by, or the field's qualified name when the box has none; damage in other field types passes
// on unchanged.
tables::Value BoundControl::read() const {
    if (is_variable())
        return options_.binding.read();
    const Row* source = row();
    try {
        return source ? source->value(options_.binding.field.stored_name()) : tables::Value();
    } catch (const tables::Damaged& error) {
        if (options_.binding.field.type != FieldType::memo)
            throw;
        const QString box = widget().accessibleName();
        throw in_box(error, box.isEmpty() ? options_.binding.field.qualified_name() : box);
    }
}

void BoundControl::write(const tables::Value& value) {
    if (is_variable())
        options_.binding.write(value);
    else if (Row* target = row())
        target->set_value(options_.binding.field.stored_name(), value);
    // The value is read back, not copied, so known_ holds what the row made of it. The next load()
    // compares against this and leaves the box alone if nothing else has changed.
    known_ = read();
}

void BoundControl::load() {
    // shown_read_only_ starts empty, which equals neither true nor false, so the first load sets
    // the look in any case and later ones only on a change.
    if (const bool read_only = is_read_only(); shown_read_only_ != read_only) {
        shown_read_only_ = read_only;
        show_read_only(read_only);
    }
    // This has to follow show_read_only: shade() gives the widget a fresh palette, which would
    // drop a text colour set earlier.
    if (options_.text_color) {
        QPalette palette = widget().palette();
        palette.setColor(QPalette::Text, options_.text_color());
        widget().setPalette(palette);
    }
    try {
        // An unchanged value is not shown again, so a refresh leaves half-typed text in place:
        // such text was never written, and known_ still equals the row. abandon() clears loaded_
        // to force a new showing.
        if (const tables::Value value = read(); !loaded_ || value != known_)
            display(value);
        // A good read forgets the bad row, so the same row is reported again if it fails later.
        unreadable_row_.reset();
    } catch (const tables::Error&) {
        // Blank rather than another row's value; and said once for a row, not after every key.
        display({});
        const auto* cursor = dynamic_cast<const tables::Cursor*>(row());
        const RecordNumber number = cursor ? cursor->record_number() : 0;
        // The first failure on record 7 stores 7 and throws; the next finds 7 there and stays
        // quiet; record 8 throws again. A row that is no cursor counts as 0.
        if (std::exchange(unreadable_row_, number) != number)
            throw;
    }
}

// While showing_ is set, changed_by_user() ignores what the widget signals. known_ is set before
// show(), so a box that asks value() meanwhile gets the new one.
void BoundControl::display(const tables::Value& value) {
    const QScopedValueRollback showing(showing_, true);
    known_ = value;
    loaded_ = true;
    show(known_);
}

// One reason is enough. The two functions are asked afresh at each call, since their answers can
// change while the form is open.
bool BoundControl::is_read_only() const {
    return options_.read_only || options_.display_only ||
           (options_.read_only_when && options_.read_only_when()) ||
           (scope_.policy.editable && !scope_.policy.editable());
}

int BoundControl::limit() const {
    const bool unbounded =
        options_.binding.field.type == FieldType::memo || (is_variable() && options_.kind == BoxKind::memo);
    if (unbounded)
        return 0;
    // A table whose field is wider than declared takes the longer text; the program only needs its own width.
    try {
        if (const Row* source = is_variable() ? nullptr : row()) {
            const tables::Structure& stored = source->structure();
            // A field declared 30 wide but stored 40 wide gives 40. If the table lacks the field,
            // the declared width below is used.
            if (const auto index = stored.find(options_.binding.field.stored_name()))
                return stored.fields()[*index].width;
        }
    } catch (const tables::Error&) {
        // A cursor that is not open yet: the box is sized by the declaration, and takes no typing meanwhile.
    }
    return options_.binding.field.width;
}

// A box that is merely read-only can still be entered; display-only boxes and a policy that
// forbids editing keep the user out.
bool BoundControl::can_enter() const {
    return Control::can_enter() && !options_.display_only &&
           (!scope_.policy.editable || scope_.policy.editable());
}

bool BoundControl::enter() {
    // The handler is asked first, so a refusal leaves the state of the box untouched.
    if (!options_.on_enter())
        return false;
    if (options_.read_only && options_.kind != BoxKind::memo && scope_.policy.on_read_only)
        scope_.policy.on_read_only();
    on_entry_ = read();
    edited_ = vetoed_ = false;
    return true;
}

bool BoundControl::refuses(const QString& text) const {
    const auto character = unstorable_character(text);
    if (character)
        notice(form().ui(), "The character \"" + *character + "\" cannot be stored.");
    return character.has_value();
}

bool BoundControl::keep_to_one_line(QString& text, int& caret) const {
    const bool mended = make_one_line(text, caret);
    if (mended)
        notice(form().ui(), one_line_notice);
    return mended;
}

bool BoundControl::admit_change() {
    // A change can come without a key or click of its own, as from the Edit menu.
    if (!form().enter(*this, Qt::OtherFocusReason) || is_read_only() || !scope_.policy.before_change())
        return false;
    // Taking the lock reads the row again. The typing was based on the old value and must not bury the new.
    if (read() != known_) {
        notice(form().ui(), "Another user has just changed this field. Please check it and type again.");
        return false;
    }
    return true;
}

void BoundControl::changed_by_user(bool picked) {
    if (showing_)
        return;
    form().ui().run([&] {
        bool written = false;
        // Every way out before written is set, an exception included, puts the last known value
        // back into the box.
        const auto undo = qScopeGuard([&] {
            if (!written)
                display(known_);
        });
        if (!admit_change())
            return;
        // Typing that is not yet a value, such as half a date, leaves the row as it was, yet the
        // text stays in the box, because written is set all the same.
        if (const auto value = typed())
            write(*value);
        written = edited_ = true;
        if (options_.on_change)
            options_.on_change();
        // A pick is checked at once, and on_pick hears of it only if the check passes.
        if (picked && finish_edit() && options_.on_pick)
            options_.on_pick();
        // on_change may have moved the user elsewhere, so the focus moves on only if this box is
        // still the current one.
        if (!picked && scope_.policy.advance_when_full && !options_.stays_when_full && is_full() &&
            form().is_current(*this))
            form().move_focus();
    });
}

bool BoundControl::type_value(const tables::Value& value) {
    {
        // The value is shown with signals ignored, then handed on as if typed. known_ keeps the
        // old value until the write, which admit_change() needs for its comparison.
        const QScopedValueRollback showing(showing_, true);
        show(value);
    }
    changed_by_user();
    // False when the change was refused, and also when the row gave back something other than was
    // asked for.
    return known_ == value;
}

bool BoundControl::finish_edit() {
    if (!edited_)
        return true;
    if (!typed()) {
        notice(form().ui(), complaint());
        return false;
    }
    if (Row* target = row();
        target && scope_.policy.after_edit && !scope_.policy.after_edit(*target, *field()))
        return false;
    // Cleared only after both checks have passed, so a refused edit is checked again at the next
    // attempt to leave.
    edited_ = false;
    if (options_.kind != BoxKind::memo)
        display(read());
    return true;
}

bool BoundControl::leave() {
    // Set beforehand, so that Escape still offers a way out if a check throws. on_leave is asked
    // only when finish_edit() agrees.
    vetoed_ = true;
    vetoed_ = !finish_edit() || !options_.on_leave();
    return !vetoed_;
}

void BoundControl::abandon() {
    // The box may hold typing that never reached the row. With loaded_ off, the next load()
    // replaces it even though the value equals known_.
    if (std::exchange(edited_, false))
        loaded_ = false;
    vetoed_ = false;
}

bool BoundControl::handle_key(QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape && vetoed_) {
        // The way out of a box that will not be left as it is.
        form().ui().run([this] {
            // An unchanged row is not written to.
            if (read() != on_entry_)
                write(on_entry_);
            abandon();
        });
        return true;
    }
    // In a memo box Enter is not taken here, so it stays with the text.
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && options_.kind != BoxKind::memo) {
        form().press_enter();
        return true;
    }
    return false;
}

bool BoundControl::eventFilter(QObject* watched, QEvent* event) {
    const bool explains =
        options_.on_right_click || (scope_.policy.on_right_click && options_.kind != BoxKind::memo);
    if (event->type() == QEvent::ContextMenu) {
        // With no handler for the click, returning false lets the usual menu come up. A secret box
        // never gets one, nor does a box that cannot be entered.
        if (!explains)
            return options_.secret || !form().enter(*this, Qt::PopupFocusReason);
        if (options_.on_right_click)
            form().ui().run(options_.on_right_click);
        else
            form().ui().run([this] { scope_.policy.on_right_click(field()->qualified_name()); });
        return true;
    }
    // The press itself is swallowed, so it cannot move the caret or the selection; the answer is
    // given on the context menu event.
    if (event->type() == QEvent::MouseButtonPress && explains &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return true;
    return Control::eventFilter(watched, event);
}

void shade(QWidget& box, bool read_only) {
    // Starting from a default palette is what takes the shade off again when the box opens for
    // changes.
    QPalette palette;
    if (read_only)
        palette.setColor(QPalette::Base, colors::read_only);
    box.setPalette(palette);
}

} // namespace ksw::forms
