// Writes a layout as text.
#include "platform/reportwriter/layout/layout_text.h"
#include "platform/reportwriter/layout/markup.h"

namespace ksw::reportwriter {
namespace {

// Writes a layout back as text that `parse_layout` can read: the page, the normal style, then each
// line in order. Formats are written as their difference from the normal letters, so the style has
// to stand above the lines. A paper size with a name is written by that name and any other in
// inches, with the margins in the order that `read_margins` expects.
QString page_line(const PageSetup& page) {
    QString size = inches_text(page.paper.width()) + 'x' + inches_text(page.paper.height());
    for (const Paper& paper : papers)
        if (paper.size == page.paper)
            size = paper.name;
    const QMarginsF& margins = page.margins;
    return QString("@page %1%2 margins=%3,%4,%5,%6")
        .arg(size, page.landscape ? " landscape" : "", inches_text(margins.top()),
             inches_text(margins.right()), inches_text(margins.bottom()), inches_text(margins.left()));
}

// Only widths are written, since the attributes of a column are already part of each cell's
// format.
QString columns_line(const std::vector<Column>& columns) {
    QString line = "@columns";
    for (const Column& column : columns)
        line += ' ' + (column.is_share ? QString::number(column.width) + '*' : inches_text(column.width));
    return line;
}

QString paragraph_text(const Paragraph& paragraph, const Letters& normal) {
    const QStringList words = words_for(paragraph.format, normal);
    const QString markup = markup_of(paragraph.spans, paragraph.format.letters);
    // An empty paragraph without attributes is written as [], because a blank line could be
    // dropped when it is read.
    return words.isEmpty() && !markup.isEmpty() ? markup : ('[' + words.join(' ') + "] " + markup).trimmed();
}

QString row_text(const TableRow& row, const Letters& normal) {
    QStringList cells;
    for (const Cell& cell : row.cells) {
        QStringList paragraphs;
        for (const Paragraph& paragraph : cell.paragraphs)
            paragraphs << paragraph_text(paragraph, normal);
        // The first brackets are the cell's, so that its paragraphs inherit nothing from each other.
        const QStringList frame = words_for(Format{.letters = normal, .frame = cell.frame}, normal);
        cells << '[' + frame.join(' ') + "] " + paragraphs.join(" \\p ");
    }
    // The paragraphs already carry the head style in their own formats; without "unstyled" the
    // parser would apply it a second time.
    return (row.is_head ? "[unstyled]!" : "|") + cells.join(" |");
}

} // namespace

QByteArray layout_text(const Layout& layout) {
    QStringList lines{page_line(layout.page)};
    if (const QStringList words = words_for(layout.normal, {}); !words.isEmpty())
        lines << "@style normal " + words.join(' ');
    std::vector<Column> columns;
    for (const Line& line : layout.lines) {
        if (const auto* paragraph = std::get_if<Paragraph>(&line.content)) {
            lines << paragraph_text(*paragraph, layout.normal);
        } else if (const auto* row = std::get_if<TableRow>(&line.content)) {
            // `exchange` stores the new columns and returns the old, so a @columns line is written
            // only before a row whose columns differ from those of the row before it.
            if (std::exchange(columns, row->columns) != row->columns)
                lines << columns_line(columns);
            lines << row_text(*row, layout.normal);
        } else {
            const auto& marker = std::get<Marker>(line.content);
            lines << ('@' + marker.keyword() + ' ' + marker.argument).trimmed();
            if (marker.argument.endsWith('\\'))
                lines.back() += ' '; // Or it would join the next line.
        }
    }
    return (lines.join('\n') + '\n').toUtf8();
}

} // namespace ksw::reportwriter
