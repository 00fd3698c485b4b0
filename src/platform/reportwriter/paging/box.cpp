// Measuring and placing set lines.
#include "platform/reportwriter/paging/box.h"

namespace ksw::reportwriter {
namespace {

// Slack in points, so that lines which fill the room exactly are not turned away by floating-point
// error.
constexpr double rounding = 0.01;

void draw_frame(Page& page, const QRectF& area, const Frame& frame) {
    const auto rule = [&](QPointF from, QPointF to) { page.rules.push_back({{from, to}, frame.line}); };
    if (frame.fill)
        page.shades.push_back({area, *frame.fill});
    if (frame.box || frame.over)
        rule(area.topLeft(), area.topRight());
    if (frame.box || frame.under)
        rule(area.bottomLeft(), area.bottomRight());
    if (frame.box) {
        rule(area.topLeft(), area.bottomLeft());
        rule(area.topRight(), area.bottomRight());
    }
}

bool is_blank(const SetLine& line) {
    return line.texts.empty() && line.underlines.empty() && !line.picture;
}

/// The lines from the first that is not yet placed, without the blank ones at the end.
std::size_t printing_lines(const BoxColumn& column) {
    std::size_t end = column.lines.size();
    while (end > column.placed && is_blank(column.lines[end - 1]))
        --end;
    // 0 when nothing but blank lines is left.
    return end - column.placed;
}

/// How many of the column's remaining lines go into `room`.
std::size_t lines_fitting(const BoxColumn& column, double room) {
    const std::size_t remaining = column.lines.size() - column.placed;
    std::size_t count = 0;
    for (double height = 0; count < remaining; ++count) {
        height += column.lines[column.placed + count].height;
        // The first line is taken even when it is too high, or a caller that goes from page to
        // page would never finish. With lines of 10 and a room of 25 the count is 2.
        if (count > 0 && height > room + rounding)
            break;
    }
    // A single last line should not go over alone: with five printing lines left and room for
    // four, three are placed and two follow. Two lines or fewer are not reduced.
    const bool strands_last_line = count > 2 && printing_lines(column) == count + 1;
    return strands_last_line ? count - 1 : count;
}

} // namespace

// The marks count from the line's top, so they all have to move down along with the added height.
void SetLine::lower(double space) {
    height += space;
    for (Page::Text& text : texts)
        text.origin.ry() += space;
    for (Page::Rule& underline : underlines)
        underline.line.translate(0, space);
    if (picture)
        picture->area.translate(0, space);
}

// Counts from the first line, whether placed or not. The frame's height is a minimum, and the
// tallest column decides.
double Box::height_of(std::size_t lines) const {
    double tallest = 0;
    for (const BoxColumn& column : columns) {
        double height = 2 * padding;
        for (std::size_t i = 0; i < std::min(lines, column.lines.size()); ++i)
            height += column.lines[i].height;
        tallest = std::max({tallest, height, column.frame.height});
    }
    return tallest;
}

double Box::least_height() const {
    // A paragraph is short up to 3 lines, a row of several cells up to 6 in each cell. A paragraph
    // of 4 lines may therefore be split, and needs room for 2.
    const std::size_t short_block = columns.size() > 1 ? 6 : 3;
    const bool is_short = std::all_of(columns.begin(), columns.end(), [&](const BoxColumn& column) {
        return column.lines.size() <= short_block;
    });
    return is_short ? height() : height_of(2);
}

bool Box::is_placed() const {
    return std::all_of(columns.begin(), columns.end(),
                       [](const BoxColumn& column) { return column.placed == column.lines.size(); });
}

double Box::place(Page& page, QPointF corner, double room) {
    double tallest = 0;
    for (BoxColumn& column : columns) {
        // The frame's least height applies to the first part only; what continues on a later page
        // is as high as its lines.
        if (column.placed == 0)
            tallest = std::max(tallest, std::min(column.frame.height, room));
        double y = padding;
        // The count is taken once, before `placed` moves on, because `lines_fitting` reads it.
        for (std::size_t count = lines_fitting(column, room - 2 * padding); count > 0; --count) {
            const SetLine& line = column.lines[column.placed++];
            // Only the corner is added sideways: the marks already count from the left margin, so
            // adding `column.left` would shift them twice.
            const QPointF offset = corner + QPointF(0, y);
            for (const Page::Text& text : line.texts)
                page.texts.push_back({text.origin + offset, text.glyphs, text.color});
            for (const Page::Rule& underline : line.underlines)
                page.rules.push_back({underline.line.translated(offset), underline.color});
            if (line.picture)
                page.pictures.push_back({line.picture->area.translated(offset), line.picture->image});
            y += line.height;
        }
        // Blank lines that do not fit print nothing, and need no page of their own.
        if (printing_lines(column) == 0)
            column.placed = column.lines.size();
        tallest = std::max(tallest, y + padding);
    }
    // Frames wait until all columns are placed, since they share the height of the tallest. A
    // column that ended on an earlier page still gets its frame here.
    for (const BoxColumn& column : columns)
        draw_frame(page, {corner.x() + column.left, corner.y(), column.right - column.left, tallest},
                   column.frame);
    return tallest;
}

} // namespace ksw::reportwriter
