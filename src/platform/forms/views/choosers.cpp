// Lists, option buttons and the month calendar.
#include "platform/forms/choosers.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/theme.h"
#include "platform/forms/views/line_table.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace ksw::forms {
namespace {

// Ties lists, option buttons and the calendar to variables of the caller. A refresh brings the
// variable into the widget without this counting as the user's choice; an act of the user writes
// the variable first and then runs the handler through Ui::run, so the handler sees the new value.
// In a list the variable counts lines from 1, and 0 means none, while Qt's lines count from 0. The
// constructors at the end only pack the options and name the function that builds the widget.
class ListControl : public Control {
public:
    ListControl(Form& form, LineTable& table, ListOptions options)
        : Control(form, table), table_(table), options_(std::move(options)) {
        // Mouse events of a Qt item view arrive at its viewport, not at the table itself.
        watch(*table.viewport());
        // The arrow keys work through this signal: handle_key() leaves them to the table, which
        // moves its current line, and the variable follows.
        connect(&table, &QTableWidget::currentCellChanged, this, [this](int line) {
            // Qt makes the first line current when a list without one takes the focus; that is no choice.
            if (!updating_ && this->form().is_current(*this) && !focusing_)
                move_to(line);
        });
    }

    void update() {
        // Changing the number of rows or the highlight can signal a new current cell. Without this
        // mark a refresh would write that back to the variable and run on_move.
        const QScopedValueRollback updating(updating_, true);
        // The rows are asked for at each refresh, but the cells are rebuilt only when they differ.
        if (auto rows = options_.rows(); rows != rows_) {
            rows_ = std::move(rows);
            table_.setRowCount(static_cast<int>(rows_.size()));
            for (int line = 0; line < table_.rowCount(); ++line) {
                for (int column = 0; column < table_.columnCount(); ++column)
                    table_.set_cell(line, column, rows_[line].value(column));
            }
        }
        table_.highlight(*options_.current <= table_.rowCount() ? *options_.current - 1 : -1);
    }

protected:
    bool handle_key(QKeyEvent& event) override {
        const bool on_a_line = *options_.current > 0 && *options_.current <= table_.rowCount();
        if (event.key() == Qt::Key_Space && options_.on_space && on_a_line) {
            form().ui().run(options_.on_space);
            return true;
        }
        if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
            return false;
        // A list without on_choose passes Enter on to the form. With one, Enter on no line is used
        // up and does nothing.
        if (!options_.on_choose)
            form().press_enter();
        else if (on_a_line)
            form().ui().run(options_.on_choose);
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt handles the focus event after this filter, so the mark is still set when the table
        // picks its first line; the next event clears it.
        focusing_ = event->type() == QEvent::FocusIn;
        if (Control::eventFilter(watched, event))
            return true;
        const bool twice = event->type() == QEvent::MouseButtonDblClick;
        // Moves of the mouse are kept from the table, which would otherwise drag its selection
        // along with a pressed button.
        if ((!twice && event->type() != QEvent::MouseButtonPress) || watched != table_.viewport())
            return event->type() == QEvent::MouseMove && watched == table_.viewport();
        const int line = table_.rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        // A double click chooses only the line that is already current, normally through the press
        // before it. On another line it counts as a move; below the last line rowAt() gives -1,
        // which move_to() ignores.
        if (line >= 0 && twice && line == *options_.current - 1)
            form().ui().run(options_.on_choose);
        else
            move_to(line);
        return true;
    }

private:
    void move_to(int line) {
        if (line < 0)
            return;
        *options_.current = line + 1;
        form().ui().run(options_.on_move);
    }

    LineTable& table_;
    ListOptions options_;
    std::vector<QStringList> rows_;
    bool updating_ = false, focusing_ = false;
};

QWidget* build_list(Form& form, const ListOptions& options) {
    std::vector<LineTable::Heading> headings;
    for (const ListColumn& column : options.columns)
        headings.push_back({column.caption, column.characters});
    auto* table = new LineTable(headings, options.lines);
    auto* control = new ListControl(form, *table, options);
    form.on_refresh(*table, [control] { control->update(); });
    return table;
}

QWidget* build_radio(Form& form, const RadioOptions& options) {
    auto* outer = new QWidget;
    auto* layout = new QVBoxLayout(outer);
    layout->setContentsMargins({});
    layout->setSpacing(3);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (int number = 1; number <= options.captions.size(); ++number) {
        auto* button = new QRadioButton(options.captions[number - 1]);
        // The mark of the shortcut letter is not part of the name: "&Cash" is read out as "Cash".
        button->setAccessibleName(button->text().remove('&').simplified());
        // The variable alone decides which is chosen, and it may say none.
        button->setAutoExclusive(false);
        layout->addWidget(button);
        new Control(form, *button);
        // setChecked() does not emit clicked, so a refresh never runs on_pick.
        form.on_refresh(
            *button, [button, number, current = options.current] { button->setChecked(*current == number); });
        // The options are captured as a copy, so the button does not depend on how long the
        // builder's argument lives.
        QObject::connect(button, &QRadioButton::clicked, button, [&form, number, options] {
            *options.current = number;
            form.ui().run(options.on_pick);
        });
    }
    return outer;
}

QWidget* build_calendar(Form& form, const CalendarOptions& options) {
    auto* calendar = new QCalendarWidget;
    calendar->setAccessibleName("Calendar");
    // First: the locale alone would shift the days and leave the highlight on today's old cell.
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateEditEnabled(false);
    calendar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* control = new Control(form, *calendar);
    // The days are an item view inside the calendar; keys go to that view and clicks to its
    // viewport, so both are watched.
    auto* days = calendar->findChild<QAbstractItemView*>();
    control->watch(*days);
    control->watch(*days->viewport());

    form.on_refresh(*calendar, [calendar, day = options.day] {
        // Blocked, or setting the date here would be reported as a move by the user. An invalid
        // date leaves the selection as it is.
        const QSignalBlocker quiet(calendar);
        if (day->isValid() && *day != calendar->selectedDate())
            calendar->setSelectedDate(*day);
    });
    // A click on another day comes as a change of selection and then as a click; it is one move.
    auto moved_to = std::make_shared<QDate>();
    const auto report = [&form, calendar, day = options.day](const Action& handler) {
        *day = calendar->selectedDate();
        form.ui().run(handler);
    };
    // With the 10th selected, a click on the 14th comes here first, which notes the 14th and
    // reports it. The click that follows finds the same date, clears the note and reports nothing.
    // Another click on the 14th changes no selection, finds the note empty and is reported.
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, calendar, [=] {
        *moved_to = calendar->selectedDate();
        report(options.on_move);
    });
    QObject::connect(calendar, &QCalendarWidget::clicked, calendar, [=](QDate day) {
        if (std::exchange(*moved_to, {}) != day)
            report(options.on_move);
    });
    // Enter or a double click. The date is stored again before on_choose runs.
    QObject::connect(calendar, &QCalendarWidget::activated, calendar, [=] { report(options.on_choose); });
    return calendar;
}

} // namespace

List::List(int& current, std::vector<ListColumn> columns, std::function<std::vector<QStringList>()> rows)
    : Configured({&current, std::move(columns), std::move(rows)}, build_list) {}

// The entries are captured by reference: the caller's list must live as long as this one is shown,
// and its changes appear at the next refresh. The empty caption leaves the table without a header.
List::List(int& current, const QStringList& entries, int characters)
    : List(current, {{{}, characters}}, [&entries] {
          std::vector<QStringList> rows;
          for (const QString& entry : entries)
              rows.push_back({entry});
          return rows;
      }) {}

Radio::Radio(int& current, QStringList captions) : Configured({&current, std::move(captions)}, build_radio) {}

Calendar::Calendar(QDate& day) : Configured({&day}, build_calendar) {}

} // namespace ksw::forms
