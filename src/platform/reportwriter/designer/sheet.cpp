// Writing a layout into the designer's document.
#include "platform/reportwriter/designer/sheet.h"

#include "platform/forms/theme.h"
#include "platform/reportwriter/compose/pictures.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QTextTable>

namespace ksw::reportwriter {
namespace {

/// Drawn at twice its size, for fine screens.
QImage plate(const QString& text, QSizeF size, QColor paper, QColor ink, Qt::Alignment alignment) {
    // At least one pixel each way, since a null image cannot be painted on. A size of 100 by 13
    // gives 200 by 26 pixels, while the ratio set below keeps the drawing coordinates at 100 by
    // 13.
    QImage image((size * 2).toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(paper);
    QPainter painter(&image);
    painter.setPen(ink);
    painter.drawText(QRectF({0, 0}, size).adjusted(6, 0, -6, 0), text, QTextOption(alignment));
    return image;
}

} // namespace

QString describe(const Marker& marker) {
    // In the order of `Marker::Type`.
    constexpr std::array names{"At the start",
                               "Page header",
                               "Column heads",
                               "Start of each group of",
                               "Main text",
                               "End of group",
                               "When there are no rows",
                               "At the end",
                               "Page footer",
                               "Only if",
                               "For each of",
                               "Otherwise",
                               "End of condition or list",
                               "New page"};
    // The enum value is the index, so a new marker type needs its name at the same place in the
    // array; a value past the end makes `at` throw.
    const QString name = names.at(static_cast<std::size_t>(marker.type));
    if (marker.type == Marker::Type::header || marker.type == Marker::Type::footer)
        return name + (marker.argument == "first"   ? ", first page only"
                       : marker.argument == "later" ? ", after the first page"
                                                    : "");
    return marker.argument.isEmpty() ? name : name + ":  " + marker.argument;
}

QString shown_text(const std::vector<Span>& spans) {
    QString shown;
    // A brace in plain text is shown as an expression that quotes it, so `a{b` becomes `a{"{"}b`
    // and is not taken for the start of an expression. A line break becomes a line separator
    // because `insertText` would start a new block at a newline.
    for (const Span& span : spans)
        shown += span.type == Span::Type::text
                     ? QString(span.text).replace('{', "{\"{\"}").replace('\n', QChar::LineSeparator)
                     : '{' + span.text + '}';
    return shown;
}

Sheet::Sheet(const Layout& layout, QString picture_folder)
    : original_(layout), picture_folder_(std::move(picture_folder)) {
    // Undo stays off while the document is filled, so that the user cannot undo the layout's own
    // content.
    setUndoRedoEnabled(false);
    setUseDesignMetrics(true);
    // This comes first because `page()` reads the page back from the root frame, and the tables
    // and tokens inserted below are sized by it.
    rootFrame()->setFrameFormat(root_format(layout.page));
    QTextCursor cursor(this);
    cursor.setBlockFormat(filler_format());
    cursor.setBlockCharFormat(char_format(layout.normal));
    // True while the cursor is in a block that nothing has used yet: the first of the document, or
    // the one after a table. Only otherwise does a line need a new block.
    bool block_is_free = true;
    for (auto line = layout.lines.begin(); line != layout.lines.end();) {
        std::vector<TableRow> rows;
        // Collects successive rows with the same columns into one table. A row with other columns
        // ends the run and starts the next table on the following pass, so rows with columns A, A,
        // B make two tables.
        for (; line != layout.lines.end(); ++line) {
            const auto* row = std::get_if<TableRow>(&line->content);
            if (!row || (!rows.empty() && row->columns != rows.front().columns))
                break;
            rows.push_back(*row);
        }
        if (!rows.empty()) {
            insert_table(cursor, rows);
            block_is_free = true;
            continue;
        }
        if (!std::exchange(block_is_free, false))
            cursor.insertBlock();
        if (const auto* marker = std::get_if<Marker>(&line->content)) {
            // An empty paragraph in normal letters, so that the marker does not inherit the format
            // of the block before it.
            write_paragraph(cursor, {.format = {.letters = layout.normal}});
            insert_token(cursor, *marker);
        } else {
            write_paragraph(cursor, std::get<Paragraph>(line->content));
        }
        ++line;
    }
    setUndoRedoEnabled(true);
    setModified(false);
}

PageSetup Sheet::page() const {
    return page_of(rootFrame()->frameFormat());
}

void Sheet::set_page(const PageSetup& page) {
    QTextCursor step(this);
    // One edit block makes the page and all the table changes a single undo step.
    step.beginEditBlock();
    rootFrame()->setFrameFormat(root_format(page));
    // Column widths are percentages computed from the page's text width, so the tables have to be
    // formatted anew. Passing each table's present format keeps its other properties.
    for (QTextFrame* frame : rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            table->setFormat(table_format(columns_of(table->format()), page, table->format()));
    step.endEditBlock();
}

void Sheet::write_paragraph(QTextCursor& cursor, const Paragraph& paragraph) {
    Format format = paragraph.format;
    // The size moves into the token and is not held with the block. Otherwise text typed beside
    // the picture would be read back with a picture size of its own.
    const QSizeF picture = std::exchange(format.picture, {});
    cursor.setBlockFormat(block_format(format));
    // The first block of a cell shares its character format with the cell.
    cursor.mergeBlockCharFormat(char_format(format.letters));
    // `insert_token` takes its letters from the cursor's format, so this has to precede it.
    cursor.setCharFormat(char_format(format.letters));
    if (picture.isValid())
        return insert_token(cursor, PlacedPicture{paragraph.spans, picture});
    // Span by span, because each has its own letters.
    for (const Span& span : paragraph.spans)
        cursor.insertText(shown_text({span}), char_format(span.letters));
}

void Sheet::insert_table(QTextCursor& cursor, const std::vector<TableRow>& rows) {
    const std::vector<Column>& columns = rows.front().columns;
    cursor.beginEditBlock();
    QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()), static_cast<int>(columns.size()),
                                           table_format(columns, page()));
    for (int row = 0; row < table->rows(); ++row) {
        const TableRow& source = rows[static_cast<std::size_t>(row)];
        int column = 0;
        for (const Cell& cell : source.cells) {
            // Merged before `cellAt`, so that the cell fetched is the merged one. A row lists no
            // cells for the columns that a span covers: with spans of 2 and 1, its cells go to
            // columns 0 and 2.
            if (cell.frame.span > 1)
                table->mergeCells(row, column, 1, cell.frame.span);
            QTextTableCell target = table->cellAt(row, column);
            target.setFormat(cell_format({cell.frame, source.is_head}));
            QTextCursor inside = target.firstCursorPosition();
            for (const Paragraph& paragraph : cell.paragraphs) {
                // A new cell already has one block, which the first paragraph takes. The empty
                // formats keep later blocks from inheriting those of the one before.
                if (&paragraph != &cell.paragraphs.front())
                    inside.insertBlock({}, {});
                write_paragraph(inside, paragraph);
            }
            column += cell.frame.span;
        }
    }
    // One past the last position inside the table is the start of the block after it.
    cursor.setPosition(table->lastPosition() + 1);
    // At the start of a block, being at its end too means that it is empty. When the table was
    // inserted in the middle of text, the rest of that text follows here and keeps its format.
    if (cursor.atBlockEnd()) {
        cursor.setBlockFormat(filler_format());
        cursor.setBlockCharFormat(char_format(normal()));
    }
    cursor.endEditBlock();
}

QImage Sheet::image_of(const PlacedPicture& picture) const {
    const QString name = shown_text(picture.name);
    const QImage image = PictureSource(original_, picture_folder_).read(name, picture.size);
    if (!image.isNull())
        return image;
    // The picture could not be read, so a plate with its name stands in, no larger than the text
    // area.
    const QSizeF size = picture.size.boundedTo(page().text_area().size());
    return plate("Picture: " + name, size * pixels(1), forms::colors::read_only, forms::colors::muted,
                 Qt::AlignCenter);
}

void Sheet::insert_token(QTextCursor& cursor, const Token& token) {
    QImage image;
    QSizeF size(pixels(page().text_area().width()) - 2, pixels(13));
    if (const auto* picture = std::get_if<PlacedPicture>(&token)) {
        image = image_of(*picture);
        // Fits the image into the size asked for, itself limited to the text area, without
        // distorting it. An image of 300 by 200 in a box of 90 by 90 points comes out at 90 by 60
        // points, converted to pixels.
        size =
            QSizeF(image.size())
                .scaled(picture->size.boundedTo(page().text_area().size()) * pixels(1), Qt::KeepAspectRatio);
    } else if (const auto& marker = std::get<Marker>(token); marker.starts_band()) {
        image = plate(describe(marker), size, forms::colors::accent, Qt::white, Qt::AlignVCenter);
    } else {
        image = plate(describe(marker), size, forms::colors::notice, forms::colors::muted, Qt::AlignVCenter);
    }
    QTextImageFormat format;
    // Rebuilt from the letters alone, so that a token or cell style held in the cursor's format is
    // not carried into this one.
    format.merge(char_format(letters_of(cursor.charFormat())));
    // The number only goes up, so an image that undo brings back still finds its own resource.
    format.setName(QString("token:%1").arg(++images_));
    format.setWidth(size.width());
    format.setHeight(size.height());
    set_token(format, token);
    addResource(ImageResource, format.name(), image);
    cursor.insertImage(format);
}

QString Sheet::adopt_picture(const QByteArray& bytes) {
    const QString name =
        "picture-" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
    // The name comes from the content, so adding the same bytes twice stores them once. This is
    // not part of undo, but `read` passes on only the pictures still in use.
    original_.pictures[name] = bytes;
    return name;
}

} // namespace ksw::reportwriter
