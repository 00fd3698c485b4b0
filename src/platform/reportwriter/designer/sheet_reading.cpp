// Reading the designer's document back as a layout.
#include "platform/reportwriter/designer/sheet.h"
#include "platform/reportwriter/layout/markup.h"

#include <QTextTable>

namespace ksw::reportwriter {
namespace {

/// Calls `found(span, from, to)` for each letter and each expression. An expression has the letters of its
/// opening brace; one that is not closed runs to the end.
template <class LettersAt, class Found>
void scan(const QString& text, const LettersAt& letters_at, const Found& found) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype from = i;
        // In `Hi {a.b}!` the letters come one by one, then the expression `a.b` as 3 to 8, braces
        // included, and then the last letter.
        if (text[i] != '{') {
            found(Span{.text = text[i] == QChar::LineSeparator ? QChar('\n') : text[i],
                       .letters = letters_at(i)},
                  from, i + 1);
            continue;
        }
        const qsizetype close = closing_brace(text, i);
        // Without a closing brace, `{ab` gives the expression `ab` from 0 to 3; the `std::min`
        // below keeps the end within the text.
        i = close < 0 ? text.size() : close;
        const QString written = text.mid(from + 1, i - from - 1).replace(QChar::LineSeparator, ' ');
        found(Span::braced(written, letters_at(from)), from, std::min(i + 1, text.size()));
    }
}

// Walks the document from top to bottom and appends to the reading's lines and places. A place
// takes its number from `next_line()`, the line about to be added, so the places of a line must be
// recorded before the line itself.
class SheetReader {
public:
    explicit SheetReader(Reading& reading) : reading_(reading) {}

    void read(const QTextFrame& root) {
        for (auto part = root.begin(); !part.atEnd(); ++part) {
            if (const auto* table = qobject_cast<const QTextTable*>(part.currentFrame()))
                read_table(*table);
            else if (part.currentBlock().isValid() && !only_fills(part))
                read_block(
                    part.currentBlock(), [this](Paragraph paragraph) { add(std::move(paragraph)); },
                    [this](const Marker& marker, int position) { add_marker(marker, position); });
        }
    }

private:
    static bool only_fills(const QTextFrame::iterator& part) {
        // A filler is skipped only while it is empty and has a table or the edge of the frame on
        // both sides. Once the table beside it is deleted, it may stand next to text and then
        // counts as an empty paragraph. The test for `begin()` comes first so that `--before`
        // never steps in front of it.
        auto before = part;
        auto after = part;
        return is_filler(part.currentBlock().blockFormat()) && part.currentBlock().text().isEmpty() &&
               (part == part.parentFrame()->begin() || (--before).currentFrame()) &&
               ((++after).atEnd() || after.currentFrame());
    }

    int next_line() const { return static_cast<int>(reading_.layout.lines.size()) + 1; }
    void add(decltype(Line::content) content) {
        // Numbers start at 1: `next_line()` is evaluated before the line is pushed.
        reading_.layout.lines.push_back({std::move(content), next_line()});
    }

    void add_marker(const Marker& marker, int position) {
        reading_.places.push_back({next_line(), {}, position, position + 1});
        add(marker);
    }

    /// A marker or a picture is a line of its own, so text on either side of it makes a paragraph each.
    void read_block(const QTextBlock& block, const std::function<void(Paragraph)>& on_paragraph,
                    const std::function<void(const Marker&, int)>& on_marker) {
        // One format per character, so that an index into the block's text is also an index here.
        std::vector<QTextCharFormat> formats;
        for (auto part = block.begin(); !part.atEnd(); ++part)
            formats.insert(formats.end(), static_cast<std::size_t>(part.fragment().length()),
                           part.fragment().charFormat());
        Format format = format_of(block.blockFormat());
        format.letters = letters_of(block.charFormat());

        // Qt keeps an image in the text as one object replacement character. For a letter, a
        // marker and a letter, the stretches start at 0 and 2, and the token is found in the
        // format at 1.
        const QStringList stretches = block.text().split(QChar::ObjectReplacementCharacter);
        int offset = 0;
        for (const QString& stretch : stretches) {
            // Empty stretches beside a token are skipped, so a marker alone in its block adds no
            // empty paragraphs. A block with no text at all has a single empty stretch and still
            // gives its paragraph.
            if (!stretch.isEmpty() || stretches.size() == 1)
                on_paragraph(
                    {format, read_spans(stretch, block.position() + offset, formats.data() + offset)});
            offset += static_cast<int>(stretch.size());
            const auto token = offset < std::ssize(formats)
                                   ? token_of(formats[static_cast<std::size_t>(offset)])
                                   : std::nullopt;
            if (const auto* marker = token ? std::get_if<Marker>(&*token) : nullptr)
                on_marker(*marker, block.position() + offset);
            else if (token)
                on_paragraph(
                    read_picture(std::get<PlacedPicture>(*token), format, block.position() + offset));
            ++offset;
        }
    }

    std::vector<Span> read_spans(const QString& text, int position, const QTextCharFormat* formats) {
        std::vector<Span> spans;
        scan(
            text, [formats](qsizetype index) { return letters_of(formats[index]); },
            [&](Span span, qsizetype from, qsizetype to) {
                // `scan` counts from the start of the stretch; adding `position` makes these
                // document positions.
                if (span.type != Span::Type::text)
                    reading_.places.push_back({next_line(), span.text, position + static_cast<int>(from),
                                               position + static_cast<int>(to)});
                append_span(spans, std::move(span));
            });
        return spans;
    }

    Paragraph read_picture(const PlacedPicture& picture, Format format, int position) {
        // Expressions in the picture's name have no text of their own in the document, so each
        // gets the place of the single image character.
        for (const Span& span : picture.name)
            if (span.type != Span::Type::text)
                reading_.places.push_back({next_line(), span.text, position, position + 1});
        // `format` is a copy, so the text on either side of the picture does not receive its size.
        format.picture = picture.size;
        return {format, picture.name};
    }

    /// A marker that was pasted into a cell comes after that row.
    void read_table(const QTextTable& table) {
        for (int row = 0; row < table.rows(); ++row) {
            // The first cell decides whether the row is a head.
            TableRow result{.columns = columns_of(table.format()),
                            .is_head = cell_style_of(table.cellAt(row, 0).format()).is_head};
            std::vector<std::pair<Marker, int>> markers;
            // The step is the span of the cell just read, so columns covered by a merge are not
            // read again.
            for (int column = 0; column < table.columns(); column += result.cells.back().frame.span)
                result.cells.push_back(read_cell(table.cellAt(row, column), markers));
            // The row goes in before its markers. Their places are recorded only in `add_marker`,
            // which gives them the numbers of the lines that follow the row.
            add(std::move(result));
            for (const auto& [marker, position] : markers)
                add_marker(marker, position);
        }
    }

    Cell read_cell(const QTextTableCell& source, std::vector<std::pair<Marker, int>>& markers) {
        Cell cell{.frame = cell_style_of(source.format()).frame};
        // The table's present span counts, not the held one, because cells can be merged or split
        // after the style was stored.
        cell.frame.span = source.columnSpan();
        const auto add_paragraph = [&cell](Paragraph paragraph) {
            paragraph.format.frame = {};
            cell.paragraphs.push_back(std::move(paragraph));
        };
        // By position, so that the text of a table that was pasted into the cell is not lost.
        const QTextBlock last = source.lastCursorPosition().block();
        for (QTextBlock block = source.firstCursorPosition().block(); block != last.next();
             block = block.next())
            read_block(block, add_paragraph,
                       [&markers](const Marker& marker, int at) { markers.emplace_back(marker, at); });
        // A cell that held nothing but markers still gets one empty paragraph.
        if (cell.paragraphs.empty())
            cell.paragraphs.emplace_back();
        return cell;
    }

    Reading& reading_;
};

} // namespace

std::vector<Span> spans_shown_as(const QString& text, const Letters& letters) {
    std::vector<Span> spans;
    // The same rules as for the document, but with one set of letters throughout and no places
    // recorded.
    scan(
        text, [&letters](qsizetype) { return letters; },
        [&spans](Span span, qsizetype, qsizetype) { append_span(spans, std::move(span)); });
    return spans;
}

Reading Sheet::read() const {
    Reading reading{.layout = {.name = original_.name, .page = page(), .normal = normal()}};
    SheetReader(reading).read(*rootFrame());
    // Copies only the pictures that a paragraph still names. `original_` keeps the others, so a
    // picture restored by undo is found at the next reading.
    for (const Line& line : reading.layout.lines)
        for_each_paragraph(line.content, [&](const Paragraph& paragraph) {
            if (const auto used = original_.pictures.find(paragraph.text()); used != original_.pictures.end())
                reading.layout.pictures.insert(*used);
        });
    return reading;
}

} // namespace ksw::reportwriter
