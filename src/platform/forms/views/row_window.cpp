// The few rows of a long view that a grid has on screen.
#include "platform/forms/views/row_window.h"

#include "platform/tables/database.h"

#include <algorithm>

namespace ksw::forms {
namespace {

/// Stops on the first or the last row.
void move_by(ListedRows& viewer, int lines) {
    // A positive count runs this loop, a negative one the loop below, and zero neither. A failed
    // step has left the rows, so going back to the end row keeps the viewer on a row unless the
    // view is empty.
    for (; lines > 0; --lines) {
        if (!viewer.next()) {
            viewer.last();
            return;
        }
    }
    for (; lines < 0; ++lines) {
        if (!viewer.previous()) {
            viewer.first();
            return;
        }
    }
}

} // namespace

bool RowWindow::shows(RecordNumber record) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [record](const Line& line) { return line.record == record; });
}

// Fills the window from the viewer's row downwards, then upwards if the rows ran out. With a
// height of 5 and 20 rows, starting at row 18 reads 18 to 20, goes back to 18 and puts 17 and 16
// in front.
void RowWindow::read_from(ListedRows& viewer) {
    const auto read_line = [&] {
        Line line{viewer.record_number(), {}};
        for (const GridColumn& column : options_.columns)
            line.cells << column.text(viewer.row());
        return line;
    };
    lines_.clear();
    for (; viewer.has_row() && std::ssize(lines_) < height_; viewer.next())
        lines_.push_back(read_line());
    at_end_ = !viewer.has_row();
    at_top_ = true;
    if (lines_.empty())
        return;

    // Near the end of the view, earlier rows fill the window.
    viewer.go(lines_.front().record);
    fraction_ = at_end_ ? 1 : viewer.fraction();
    // The step comes before the size test, so even a full window steps once above its first line.
    // Whether a row was there is what sets `at_top_` below.
    while (viewer.previous() && std::ssize(lines_) < height_)
        lines_.insert(lines_.begin(), read_line());
    at_top_ = !viewer.has_row();
}

bool RowWindow::follow_cursor(int height) {
    const tables::Cursor& cursor = *options_.cursor;
    const tables::KeyRange range = options_.range ? options_.range() : tables::KeyRange();
    const RecordNumber current = cursor.record_number();
    const bool same_rows = revision_ == cursor.revision() && height == height_ &&
                           range.first == range_.first && range.last == range_.last;
    // Remembered even when nothing is read again. A window scrolled away from a cursor that has
    // not moved is therefore left where it is.
    const bool moved = std::exchange(followed_, current) != current;
    if (same_rows && (!moved || current == 0 || shows(current)))
        return false;

    height_ = height;
    range_ = range;
    const auto reading = cursor.database().lock_for_reading();
    ListedRows rows(options_, range_);
    // The first line stays in place across a change of rows or height, as long as its row is still
    // listed.
    const RecordNumber top = lines_.empty() ? 0 : lines_.front().record;
    if (!rows.go(top))
        rows.first();
    read_from(rows);
    if (!shows(current) && rows.go(current)) {
        // Stepping off the bottom scrolls by one line; any other jump puts the row at the top.
        const bool just_below =
            !lines_.empty() && rows.previous() && rows.record_number() == lines_.back().record;
        rows.go(current);
        // With a height of 10 this moves 9 rows up, which makes the cursor's row the bottom line.
        move_by(rows, just_below ? 1 - height_ : 0);
        read_from(rows);
    }
    revision_ = cursor.revision();
    return true;
}

// Counts from the first line on screen, not from the cursor's row, and leaves the cursor alone.
void RowWindow::scroll_by(int lines) {
    const auto reading = options_.cursor->database().lock_for_reading();
    ListedRows rows(options_, range_);
    if (lines_.empty() || !rows.go(lines_.front().record))
        rows.first();
    move_by(rows, lines);
    read_from(rows);
}

void RowWindow::scroll_to(double fraction) {
    const auto reading = options_.cursor->database().lock_for_reading();
    ListedRows rows(options_, range_);
    if (fraction <= 0)
        rows.first();
    else if (fraction >= 1 || !rows.go_fraction(fraction))
        rows.last();
    // Starting from the last row still gives a full window, because `read_from` adds the rows
    // before it.
    read_from(rows);
}

// If the cursor's row is not listed, the distance is ignored and the window's first line is the
// answer.
RecordNumber RowWindow::row_at_distance(int lines) const {
    const auto reading = options_.cursor->database().lock_for_reading();
    ListedRows rows(options_, range_);
    if (rows.go(options_.cursor->record_number()))
        move_by(rows, lines);
    else
        rows.go(lines_.empty() ? 0 : lines_.front().record);
    return rows.record_number();
}

RecordNumber RowWindow::end_row(bool last) const {
    ListedRows rows(options_, range_);
    if (last)
        rows.last();
    else
        rows.first();
    return rows.record_number();
}

} // namespace ksw::forms
