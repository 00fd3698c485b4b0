// The few rows of a long view that a grid has on screen.
#pragma once

#include "platform/forms/views/listed_rows.h"

#include <QStringList>

namespace ksw::forms {

/// It walks a mirror of the cursor, which therefore stays where it is, and so do its related tables.
class RowWindow {
public:
    struct Line {
        RecordNumber record;
        QStringList cells;
    };

    explicit RowWindow(const GridOptions& options) : options_(options) {}

    const std::vector<Line>& lines() const { return lines_; }
    bool at_top() const { return at_top_; }
    bool at_end() const { return at_end_; }
    /// Roughly how far through the view the first line is.
    double fraction() const { return fraction_; }

    /// Reads again if the view, its rows or the height have changed, and brings the cursor's row into
    /// view. False when the lines are as they were.
    bool follow_cursor(int height);
    void scroll_by(int lines);
    void scroll_to(double fraction);
    /// The row that many lines from the cursor's, or the nearest end; 0 in an empty view.
    RecordNumber row_at_distance(int lines) const;
    RecordNumber end_row(bool last) const;

private:
    void read_from(ListedRows& viewer);
    bool shows(RecordNumber record) const;

    const GridOptions& options_;
    std::vector<Line> lines_;
    std::optional<std::uint64_t> revision_;
    tables::KeyRange range_;
    RecordNumber followed_ = 0;
    int height_ = 1;
    bool at_top_ = true, at_end_ = true;
    double fraction_ = 0;
};

} // namespace ksw::forms
