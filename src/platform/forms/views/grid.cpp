// The grid's widget: a table of just the lines in view, beside a scroll bar that stands for the whole view.
#include "platform/forms/grid.h"

#include "platform/forms/control.h"
#include "platform/forms/labels.h"
#include "platform/forms/layout.h"
#include "platform/forms/screen.h"
#include "platform/forms/views/cell_editors.h"
#include "platform/forms/views/line_table.h"
#include "platform/forms/views/row_window.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>

namespace ksw::forms {
namespace {

// Shows a cursor's rows in a table that holds just the lines in view. Keys and clicks move the
// cursor through move_to(), while the wheel and the bar shift the RowWindow and draw() it. The
// refresh registered by build_grid() joins the two: update() lets the window follow the cursor,
// marks the cursor's line and puts the cell editors over it. Before the wheel or the bar scrolls,
// the edited cell must be stored; if that is refused, the lines stay where they are. The bar
// counts thousandths of the view, not rows.
constexpr int scroll_range = 1000;

class GridControl : public Control {
public:
    GridControl(Form& form, QWidget& outer, LineTable& table, QScrollBar& bar, GridOptions options)
        : Control(form, outer), table_(table), bar_(bar), options_(std::move(options)), window_(options_),
          editors_(form, table, options_) {
        watch(table);
        watch(*table.viewport());
        // Resizing can come in the middle of anything, so the rows are read afterwards.
        table.on_resize = [this] {
            // The control is the context of the queued call, so Qt drops the call if the control
            // is gone by then.
            QMetaObject::invokeMethod(
                this, [this] { this->form().ui().run({}); }, Qt::QueuedConnection);
        };
        connect(&bar, &QScrollBar::actionTriggered, this, [this](int action) { scroll(action); });
        // While the slider is held, draw() leaves it alone; once it is released, this puts it
        // where the window really stands.
        connect(&bar, &QScrollBar::sliderReleased, this, [this] { draw(); });
    }

    void update() {
        // A line must not jump to its new place in the order at each key.
        if (!editors_.is_typing() && window_.follow_cursor(table_.lines_in_view()))
            draw();
        // The highlight comes first, since place() goes by the table's current row.
        highlight();
        editors_.place();
    }

protected:
    bool handle_key(QKeyEvent& event) override {
        const int page = table_.lines_in_view();
        switch (event.key()) {
        case Qt::Key_Up:
            // The target is worked out inside move_to(), within Ui::run. A window that has no such
            // row answers 0, and the cursor stays.
            return move_to([&] { return window_.row_at_distance(-1); });
        case Qt::Key_Down:
            return move_to([&] { return window_.row_at_distance(1); });
        case Qt::Key_PageUp:
            return move_to([&] { return window_.row_at_distance(-page); });
        case Qt::Key_PageDown:
            return move_to([&] { return window_.row_at_distance(page); });
        case Qt::Key_Home:
        case Qt::Key_End:
            return move_to([&] { return window_.end_row(event.key() == Qt::Key_End); });
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (options_.on_choose)
                choose();
            else
                form().press_enter();
            return true;
        case Qt::Key_Space:
        case Qt::Key_F2:
            // The key is used up even if the grid has no edited column.
            editors_.edit_first();
            return true;
        default:
            // The table's own keyboard search would move the highlight away from the cursor.
            return !event.text().isEmpty() && event.key() != Qt::Key_Escape;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            // Qt counts a usual notch of the wheel as 120, which makes 3 lines. Finer devices send
            // less, so the rest is kept: three events of 15 make 45, which scrolls one line and
            // leaves 5. A turn away from the user is positive and goes towards the top, hence the
            // minus.
            wheel_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
            form().ui().run([this] {
                if (!editors_.finish())
                    return;
                window_.scroll_by(-wheel_ / 40);
                draw();
            });
            // Outside the action, so that a scroll refused by the edited cell is dropped and not
            // made up for later.
            wheel_ %= 40;
            return true;
        }
        // Keys that reach the grid while a cell is edited must not go the table's usual way, where
        // Enter would choose and Space would jump to the first edited cell.
        if (event->type() == QEvent::KeyPress && editors_.current_column() >= 0)
            return move_from_cell(*static_cast<QKeyEvent*>(event));
        // The kind of event is asked first: some still arrive when the table is half destroyed.
        const bool pressed = event->type() == QEvent::MouseButtonPress;
        if ((pressed || event->type() == QEvent::MouseButtonDblClick) && watched == table_.viewport()) {
            const QPoint place = static_cast<QMouseEvent*>(event)->position().toPoint();
            const int line = table_.rowAt(place.y());
            // Read first: leaving a cell can put the lines into another order.
            const auto& lines = window_.lines();
            const RecordNumber record = line >= 0 && line < std::ssize(lines) ? lines[line].record : 0;
            // The base class sees the press before the cursor moves. A click below the last line
            // has record 0 and ends here.
            if (Control::eventFilter(watched, event) || record == 0)
                return true;
            if (pressed)
                move_to([record] { return record; });
            // The move may have been refused. If the cursor stood on record 12 and could not go to
            // 15, the click on 15 must not edit or choose anything in 12.
            if (record == options_.cursor->record_number())
                pressed ? click(table_.columnAt(place.x())) : choose();
            return true;
        }
        if (Control::eventFilter(watched, event))
            return true;
        // Kept from the table, which would otherwise select lines on its own as the mouse is
        // dragged.
        return (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease) &&
               watched == table_.viewport();
    }

private:
    /// A key that the edited cell had no use for. Up and Down go on editing in the next line.
    bool move_from_cell(QKeyEvent& key) {
        // Read before finish(), which may leave the cell and with it the current column.
        const int column = editors_.current_column();
        // handle_key() answers true for Up and Down even when there is no further line; then the
        // same cell is entered again.
        if ((key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) && editors_.finish() && handle_key(key))
            editors_.edit(column);
        return true;
    }

    // Runs on_move only when the cursor really went to the record. The result says that the key is
    // used up, not that the cursor moved.
    bool move_to(const std::function<RecordNumber()>& target) {
        form().ui().run([&] {
            const RecordNumber record = target();
            if (record != 0 && options_.cursor->go(record) && options_.on_move)
                options_.on_move();
        });
        return true;
    }

    void click(int column) {
        // A column that chooses acts on a single click. Right of the last column the number is -1,
        // which edit() ignores.
        if (column >= 0 && options_.columns[column].chooses)
            choose();
        else
            editors_.edit(column);
    }

    void choose() {
        if (table_.currentRow() >= 0)
            form().ui().run(options_.on_choose);
    }

    void scroll(int action) {
        form().ui().run([&] {
            if (!editors_.finish())
                return;
            const int page = table_.lines_in_view();
            // Arrows and page steps count lines. Everything else, such as dragging, goes by the
            // slider's position, which Qt has already updated when it signals the action: 250 asks
            // for a quarter of the way down.
            if (action == QAbstractSlider::SliderSingleStepAdd ||
                action == QAbstractSlider::SliderSingleStepSub)
                window_.scroll_by(action == QAbstractSlider::SliderSingleStepAdd ? 1 : -1);
            else if (action == QAbstractSlider::SliderPageStepAdd ||
                     action == QAbstractSlider::SliderPageStepSub)
                window_.scroll_by(action == QAbstractSlider::SliderPageStepAdd ? page : -page);
            else
                window_.scroll_to(static_cast<double>(bar_.sliderPosition()) / scroll_range);
            draw();
        });
    }

    void draw() {
        const auto& lines = window_.lines();
        table_.setRowCount(static_cast<int>(lines.size()));
        for (int line = 0; line < table_.rowCount(); ++line) {
            for (int index = 0; index < table_.columnCount(); ++index) {
                const GridColumn& column = options_.columns[index];
                const QString& text = lines[line].cells[index];
                // A check column shows its tick instead of the text; only the text "Y" counts as
                // ticked.
                QTableWidgetItem& cell = table_.set_cell(line, index, column.check_box ? QString() : text);
                cell.setTextAlignment(column.alignment | Qt::AlignVCenter);
                if (column.check_box)
                    cell.setCheckState(text == "Y" ? Qt::Checked : Qt::Unchecked);
            }
        }
        // Moving the slider while the user holds it would pull it out of their hand.
        if (!bar_.isSliderDown()) {
            // The two ends are kept for a window that really is at the top or the end: a fraction
            // of 0.0004 would round down to 0 and is shown as 1.
            const int between =
                std::clamp(static_cast<int>(window_.fraction() * scroll_range), 1, scroll_range - 1);
            // Moving the slider must not count as the user's scrolling.
            const QSignalBlocker quiet(bar_);
            // When all rows fit, a maximum of 0 leaves nothing to scroll. The maximum is set
            // before the position, because Qt cuts a position down to the current range.
            bar_.setMaximum(window_.at_top() && window_.at_end() ? 0 : scroll_range);
            bar_.setSliderPosition(window_.at_top() ? 0 : window_.at_end() ? scroll_range : between);
        }
    }

    // If the cursor's record is not among the drawn lines, nothing is highlighted, and place()
    // then hides the editors.
    void highlight() {
        const auto& lines = window_.lines();
        const auto current = std::find_if(lines.begin(), lines.end(), [this](const RowWindow::Line& line) {
            return line.record == options_.cursor->record_number();
        });
        table_.highlight(current == lines.end() ? -1 : static_cast<int>(current - lines.begin()));
    }

    LineTable& table_;
    QScrollBar& bar_;
    // Must be declared before window_ and editors_, which are constructed from it; editors_ goes
    // on referring to it.
    GridOptions options_;
    RowWindow window_;
    CellEditors editors_;
    int wheel_ = 0;
};

QWidget* build_grid(Form& form, const GridOptions& options) {
    std::vector<LineTable::Heading> headings;
    for (const GridColumn& column : options.columns)
        headings.push_back({column.caption, column.characters});
    auto* table = new LineTable(headings, options.lines);
    for (int index = 0; index < table->columnCount(); ++index)
        table->horizontalHeaderItem(index)->setTextAlignment(options.columns[index].alignment |
                                                             Qt::AlignVCenter);
    // The table's own bar would know only the few lines drawn. Automatic scrolling is off as well,
    // or a new current cell could shift the table under its lines.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setAutoScroll(false);
    auto* bar = new QScrollBar;
    // Gives the slider its length only; scroll() takes the real page from the lines in view.
    bar->setPageStep(scroll_range / 10);

    auto* outer = new QWidget;
    auto* layout = new QHBoxLayout(outer);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(table);
    layout->addWidget(bar);
    outer->setFocusProxy(table);
    auto* control = new GridControl(form, *outer, *table, *bar, options);
    form.on_refresh(*outer, [control] { control->update(); });
    return outer;
}

} // namespace

Grid::Grid(tables::Cursor& cursor, std::vector<GridColumn> columns)
    : Configured({&cursor, std::move(columns)}, build_grid) {}

// The cursor moves along with the highlight, so its row counts as chosen only if this returns
// true.
bool pick_row(Ui& ui, const Window& window, tables::Cursor& cursor, std::vector<GridColumn> columns) {
    Screen screen(ui, window);
    bool chosen = false;
    // A window of a given size decides the height itself, so the grid then insists on 3 lines
    // only.
    const Item grid = Grid(cursor, std::move(columns)).lines(window.size.isValid() ? 3 : 14).on_choose([&] {
        chosen = true;
        screen.close();
    });
    screen.run(Column{grid, note("Double-click a line, or press Enter, to choose it.").centered()});
    return chosen;
}

} // namespace ksw::forms
