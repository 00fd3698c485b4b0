// Ways of filling a date box other than typing: the picker and the function keys.
#include "shell/dialogs.h"
#include "shell/dialogs/small_windows.h"
#include "shell/edit_mode.h"

#include <QApplication>
#include <QMouseEvent>

namespace ksw {

using namespace forms;

namespace {

// The picker's window is modeless and outlives the call that opens it, so its chosen day lives
// here beside the screen rather than on the stack.
struct DatePicker {
    explicit DatePicker(App& app)
        : day(app.clock.today()),
          screen(app.ui, {.name = "date_trans_form1", .title = "Transfer Date", .frame = Frame::tool}) {}

    QDate day;
    Screen screen;
};

// The field is null when no box is being edited; that gets the same notice as a box of another
// type.
bool is_editing_a_date(App& app, const Form& form) {
    const Field* field = form.current_field();
    if (field && field->type == FieldType::date)
        return true;
    fox_alert1(app, "This Function Only Works When Editing", "A Date Type Field.");
    return false;
}

// The date goes in as if typed, in the box's own text form, so the stored value is not touched
// here.
void datestuff(App& app, Form& form) {
    if (is_editing_a_date(app, form))
        form.type_into_current(Date::encode(app.clock.today()));
}

// Types the day into the box only if it was entered and differs from the one already there; after
// Escape, or with the same day, the box stays untouched.
void fox_dateq(App& app, Form& form) {
    if (!is_editing_a_date(app, form))
        return;
    const QDate before = Date::decode(form.current_value());
    QDate day = before;
    if (SmallWindow(app, "fox_dateq")
            .ask_for("You May Use This Function To Enter The 4 Digit",
                     "Notation For A Year. (ie. 06/24/2001)", date(day)) &&
        day != before)
        form.type_into_current(Date::encode(day));
}

/// Takes the right clicks of one form's widgets for `flushleft`.
class RightClicks : public QObject {
public:
    // The filter sits on the whole application, because a right click goes to the widget under the
    // mouse and not to the form. As the form's child, this object is deleted with it, which also
    // removes the filter.
    explicit RightClicks(Form& form) : QObject(&form), form_(form) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool menu = event->type() == QEvent::ContextMenu;
        const bool press = event->type() == QEvent::MouseButtonPress &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        // Everything outside this form, and every other kind of event, goes on as usual.
        if (!(menu || press) || !watched->isWidgetType() ||
            !form_.isAncestorOf(static_cast<QWidget*>(watched)))
            return false;
        // A right click can bring both a press and a menu event. Both are swallowed, so no context
        // menu appears, but only the menu event acts, which keeps it to one flush for each click.
        if (menu)
            form_.ui().run([this] { flushleft(); });
        return true;
    }

private:
    void flushleft() {
        // When the box refuses to be left, the focus stays where it is.
        if (!form_.leave_current())
            return;
        form_.move_focus(false);
        form_.move_focus();
    }

    Form& form_;
};

} // namespace

void date_trans_form1(App& app, const Date& whatdatafld4cal, Action picked) {
    // Handed to `open` along with the content, to keep the picker alive while its window is up.
    // The actions hold plain references to it, as an owning pointer inside its own screen would
    // keep it alive for good.
    const auto owner = std::make_shared<DatePicker>(app);
    DatePicker& picker = *owner;
    const auto transfer = [&app, &picker, field = whatdatafld4cal, picked = std::move(picked)] {
        // Copied first, so that nothing after the close reads the picker.
        const QDate day = picker.day;
        picker.screen.close();
        // The row is tested first, so that no lock is taken when there is nothing to write to.
        // Edit mode must come before the write, because taking the lock reads the client's rows
        // again.
        if (!app.tables.cursor_of(field).has_row() || !turn_off_controls_mainscr(app))
            return;
        app.tables.set(field, day);
        if (picked)
            picked();
    };
    // The window may stay open for days, so each return to it starts from the current date.
    picker.screen.on_activation([&app, &picker](bool active) {
        if (active)
            picker.day = app.clock.today();
    });
    picker.screen.open(Column{Calendar(picker.day).on_choose(transfer).called("Select Date"),
                              label("Select Date             - Double Click to Transfer").bold(),
                              label("(first)").color(colors::muted)},
                       owner);
}

Button calendar_icon(App& app, const Date& field, Action picked) {
    // The name is what follows the first dot of the qualified name: a field `accdate` of any table
    // gives "calendar_accdate".
    return icon_button("calendar", "Pick a date from the calendar",
                       [&app, field, picked] { date_trans_form1(app, field, picked); })
        .named("calendar_" + field.qualified_name().section('.', 1));
}

void bind_datestuff(App& app) {
    app.ui.hot_key(Qt::Key_F2, [&app](Form& form) { datestuff(app, form); });
}

void bind_fox_dateq(App& app) {
    app.ui.hot_key(Qt::Key_F5, [&app](Form& form) { fox_dateq(app, form); });
}

void bind_flushleft(Form& form) {
    new RightClicks(form);
}

} // namespace ksw
