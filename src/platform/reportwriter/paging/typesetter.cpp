// Setting paragraphs, cells and pictures.
#include "platform/reportwriter/paging/typesetter.h"

#include "platform/reportwriter/error.h"
#include "platform/reportwriter/paging/fonts.h"

#include <QTextLayout>

#include <cmath>

namespace ksw::reportwriter {
namespace {

// Turns a block into a box of columns whose text is already broken into lines and whose pictures
// are already sized. `set` takes a paragraph as one column and a table row as one column per cell,
// and hands both to `set_paragraph`, which sends a picture to `set_picture` and each written line
// of text to `set_line_of_text`. Qt lays text out in units enlarged by `glyph_scale`, so lengths
// are multiplied on the way in and divided on the way out. The page numbers are stored first,
// because spans that print them are resolved during layout.
constexpr double narrowest_line = 6;
constexpr double tab_stop = inch / 2;
/// Of one paragraph or cell: some two thousand pages.
constexpr std::size_t most_lines = 100'000;
/// Qt looks for the end of a word at every line that it breaks in it, so a long run without a blank would
/// take a time that grows with the square of its length. It may break where the run has such a mark.
constexpr qsizetype longest_run = 1000;
// A zero-width space: it allows a break and takes no room.
constexpr QChar break_mark{0x200B};

/// With a mark after each `longest_run` letters that are not blanks.
QString breakable(const QString& text) {
    QString result;
    qsizetype run = 0;
    for (const QChar letter : text) {
        run = letter.isSpace() ? 0 : run + 1;
        result += letter;
        // A mark between the two halves of a surrogate pair would destroy the letter, so it waits
        // for the second half. A run of 2500 letters gets marks after the 1000th and the 2000th.
        if (run >= longest_run && !letter.isHighSurrogate()) {
            result += break_mark;
            run = 0;
        }
    }
    return result;
}

QTextOption option_for(Align align) {
    QTextOption option(alignment_for(align));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(tab_stop * glyph_scale);
    return option;
}

/// A small label and its larger value then read as one line.
void align_first_lines(std::vector<BoxColumn>& columns) {
    double lowest = 0;
    for (const BoxColumn& column : columns)
        lowest = std::max(lowest, column.lines.front().baseline);
    for (BoxColumn& column : columns)
        if (SetLine& first = column.lines.front(); !first.picture)
            first.lower(lowest - first.baseline);
}

/// A date or an amount that is a little too wide for its cell is set smaller rather than broken in two.
std::optional<std::vector<Span>> shrunk_to_fit(const QTextLayout& layout, const std::vector<Span>& spans) {
    constexpr double smallest_size = 6.5;
    constexpr double step = 0.5;
    // One line needs no help, three or more are too far from fitting, and text with a blank can
    // break there.
    if (layout.lineCount() != 2 || layout.text().contains(' '))
        return {};
    const double fitting = layout.lineAt(0).width() /
                           (layout.lineAt(0).naturalTextWidth() + layout.lineAt(1).naturalTextWidth());
    std::vector<Span> smaller = spans;
    for (Span& span : smaller) {
        double& size = span.letters.size;
        // Taking off at least one step each time makes the repeated calls from `set_line_of_text`
        // come to an end.
        size = std::min(size - step, std::floor(size * fitting / step) * step);
        if (size < smallest_size)
            return {};
    }
    return smaller;
}

/// Underlines are drawn here, since Qt misplaces those of glyphs that are scaled.
void add_stretch(SetLine& set, const QTextLine& line, int from, int to, const Letters& letters) {
    for (const QGlyphRun& glyphs : line.glyphRuns(from, to - from))
        set.texts.push_back({{}, glyphs, letters.color});
    if (letters.underline) {
        const double y = set.baseline + letters.size / 8;
        // Blanks at the end of a line may hang over its edge; the underline stops at the edge.
        const double end = std::min(line.cursorToX(to), line.x() + line.width());
        set.underlines.push_back(
            {{line.cursorToX(from) / glyph_scale, y, end / glyph_scale, y}, letters.color});
    }
}

} // namespace

Box Typesetter::set(const Block& block, PageNumbers numbers) {
    numbers_ = numbers;
    Box box;
    if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
        const Format& format = paragraph->format;
        const double left = format.indent;
        const double right = area_.width() - format.right_indent;
        box = {.before = format.before,
               .after = format.after,
               .padding = format.frame.is_drawn() ? top_padding : 0,
               .keep = format.keep};
        // The frame stands outside the text by the side padding, so that framed and plain
        // paragraphs with the same indent line up. `set_paragraph` applies the indents itself and
        // is given the full width.
        box.columns.push_back({left - side_padding, right + side_padding, format.frame});
        set_paragraph(*paragraph, 0, area_.width(), box.columns.back().lines);
    } else if (const auto* row = std::get_if<TableRow>(&block)) {
        box = {.padding = top_padding, .keep = row->is_head};
        const std::vector<double> edges = row->edges(area_.width());
        for (std::size_t i = 0; i < row->cells.size(); ++i) {
            BoxColumn& column =
                box.columns.emplace_back(BoxColumn{edges[i], edges[i + 1], row->cells[i].frame});
            for (const Paragraph& inner : row->cells[i].paragraphs) {
                // Earlier paragraphs of the cell are already in the column, so the space before
                // this one goes to its own first line, not to the column's.
                const std::size_t first = column.lines.size();
                set_paragraph(inner, column.left + side_padding, column.right - side_padding, column.lines);
                column.lines[first].lower(inner.format.before);
                column.lines.back().height += inner.format.after;
                // One paragraph that asks for it is enough to set this for the whole row.
                box.keep |= inner.format.keep;
            }
        }
        // This comes last, since the space before a paragraph has moved the baselines by then.
        align_first_lines(box.columns);
    }
    return box;
}

void Typesetter::set_paragraph(const Paragraph& paragraph, double left, double right,
                               std::vector<SetLine>& lines) {
    const Format& format = paragraph.format;
    left += format.indent;
    // Indents that use up the width still leave a narrow line, which then runs past the right
    // edge: 100 to 103 becomes 100 to 106.
    right = std::max(right - format.right_indent, left + narrowest_line);
    if (!paragraph.image.isNull())
        return lines.push_back(set_picture(paragraph, left, right));
    // Each written line is set by itself: a long memo then costs in proportion to its length.
    for (const std::vector<Span>& spans : paragraph.written_lines())
        set_line_of_text(spans, format, left, right, lines);
}

void Typesetter::set_line_of_text(const std::vector<Span>& spans, const Format& format, double left,
                                  double right, std::vector<SetLine>& lines) {
    QString text;
    QList<QTextLayout::FormatRange> ranges;
    for (const Span& span : spans) {
        const auto start = static_cast<int>(text.size());
        text += span.type == Span::Type::text
                    ? (span.text.size() > longest_run ? breakable(span.text) : span.text)
                    : QString::number(span.type == Span::Type::page ? numbers_.page : numbers_.pages);
        // Added for empty spans too, so that `ranges[i]` belongs to `spans[i]` in the loop below.
        ranges.push_back({start, static_cast<int>(text.size()) - start, {}});
        if (span.letters != spans.front().letters)
            ranges.back().format.setFont(font(span.letters));
    }
    QTextLayout layout(text, font(spans.empty() ? format.letters : spans.front().letters));
    layout.setTextOption(option_for(format.align));
    // Keeps the shaped text after `endLayout`, as the widths and glyphs are read from it
    // afterwards.
    layout.setCacheEnabled(true);
    if (spans.size() > 1)
        layout.setFormats(ranges);

    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // `lines` also holds the cell's earlier lines, so the limit is for the cell as a whole.
        // Checking inside the loop stops an endless text before it is laid out to its end.
        if (lines.size() + static_cast<std::size_t>(line.lineNumber()) > most_lines)
            throw Error(QString("Layout %1: a paragraph or a cell is too long to be printed.").arg(layout_));
        // A negative first indent hangs the line out to the left, but no further than the
        // paragraph's indent: with an indent of 18, -30 counts as -18.
        const double indent = line.lineNumber() == 0 ? std::max(format.first_indent, -format.indent) : 0;
        line.setLeadingIncluded(true);
        line.setLineWidth(std::max(right - left - indent, narrowest_line) * glyph_scale);
        // All lines lie at height 0, so their glyphs are placed from the top of their own line.
        line.setPosition({(left + indent) * glyph_scale, 0});
    }
    layout.endLayout();
    // Tried before anything is added to `lines`, so a rejected layout leaves nothing behind.
    if (const auto smaller = shrunk_to_fit(layout, spans))
        return set_line_of_text(*smaller, format, left, right, lines);

    for (int number = 0; number < layout.lineCount(); ++number) {
        const QTextLine line = layout.lineAt(number);
        // Spacing stretches the height but not the ascent, so the extra room falls below the text.
        SetLine& set = lines.emplace_back(
            SetLine{line.height() / glyph_scale * format.spacing, line.ascent() / glyph_scale});
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const QTextLayout::FormatRange& range = ranges[static_cast<qsizetype>(i)];
            // The part of the span on this line: letters 10 to 30 on lines that break at 20 give
            // 10 to 20 and then 20 to 30.
            const int from = std::max(range.start, line.textStart());
            const int to = std::min(range.start + range.length, line.textStart() + line.textLength());
            if (from < to)
                add_stretch(set, line, from, to, spans[i].letters);
        }
    }
}

SetLine Typesetter::set_picture(const Paragraph& paragraph, double left, double right) const {
    const QSizeF wanted = paragraph.format.picture;
    const QSizeF room(right - left, area_.height() - 2 * top_padding);
    // Shrinks to fit but never enlarges: 400 by 200 in a room of 300 by 500 is bounded to 300 by
    // 200, and becomes 300 by 150 in its own proportions.
    const QSizeF size = wanted.scaled(wanted.boundedTo(room), Qt::KeepAspectRatio);
    const Align align = paragraph.format.align;
    const double slack = room.width() - size.width();
    const double x = left + (align == Align::center ? slack / 2 : align == Align::right ? slack : 0);
    return {.height = size.height(), .picture = Page::Picture{{{x, 0}, size}, paragraph.image}};
}

// Fonts are kept as long as the typesetter. They are returned by value, since a reference would
// not survive the growth of the vector.
QFont Typesetter::font(const Letters& letters) {
    for (const auto& [known, font] : fonts_)
        if (known == letters)
            return font;
    return fonts_.emplace_back(letters, font_for(letters, glyph_scale)).second;
}

} // namespace ksw::reportwriter
