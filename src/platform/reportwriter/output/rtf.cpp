// Writing RTF, whose lengths are twentieths of a point.
#include "platform/reportwriter/output/rtf.h"

#include "platform/reportwriter/files.h"

#include <QBuffer>

namespace ksw::reportwriter {
namespace {

// The number sits directly behind the name, as RTF wants it, and nothing ends it here: text that
// follows must bring a space, or a leading digit would join the number. A bool arrives as 0 or 1,
// so `word("b", false)` gives \b0, which switches bold off.
QByteArray word(const char* name, qint64 number) {
    return '\\' + QByteArray(name) + QByteArray::number(number);
}

// One point is 20 units, so 72 points become 1440 and half a point becomes 10.
QByteArray length(const char* name, double points) {
    return word(name, qRound(points * 20));
}

QByteArray escaped(const QString& text) {
    QByteArray result;
    for (const QChar letter : text) {
        if (letter == '\t')
            result += "\\tab ";
        else if (letter == '\\' || letter == '{' || letter == '}')
            result.append('\\').append(letter.toLatin1());
        else if (letter >= ' ' && letter <= '~')
            result += letter.toLatin1();
        else
            result += word("u", static_cast<qint16>(letter.unicode())) + "\\'3f";
    }
    return result;
}

QByteArray picture(const QImage& image, QSizeF size) {
    // JPEG has no transparency, and blurs the hard edges of images with few colours, so those stay
    // lossless as PNG.
    const bool is_photo = !image.hasAlphaChannel() && image.depth() > 8;
    QBuffer file;
    image.save(&file, is_photo ? "JPEG" : "PNG", is_photo ? 92 : -1);
    // \picw and \pich count pixels, while the two goals give the printed size.
    QByteArray result = QByteArray("{\\pict") + (is_photo ? "\\jpegblip" : "\\pngblip") +
                        word("picw", image.width()) + word("pich", image.height()) +
                        length("picwgoal", size.width()) + length("pichgoal", size.height());
    constexpr qsizetype bytes_per_line = 64;
    // The line break in front of the first digits also ends the number of \pichgoal, which would
    // otherwise swallow them.
    for (qsizetype i = 0; i < file.data().size(); i += bytes_per_line)
        result += '\n' + file.data().mid(i, bytes_per_line).toHex();
    return result + '}';
}

// The position is written into the text as a number, so entries must never be removed or
// reordered. A repeated entry gets its earlier position.
template <class T>
qint64 index_in(QList<T>& table, const T& entry) {
    if (!table.contains(entry))
        table << entry;
    return table.indexOf(entry);
}

// Writing the text is what fills the font and colour tables, yet RTF wants the tables first. So
// the text gathers in `out_`, and the file is joined at the end. One writer serves for one
// document, because `out_` is never emptied.
class RtfWriter {
public:
    RtfWriter(const Document& document, const Progress& progress)
        : document_(document), progress_(progress) {}

    QByteArray whole() {
        running("headerf", document_.header.first);
        running("header", document_.header.later);
        running("footerf", document_.footer.first);
        running("footer", document_.footer.later);
        blocks(document_.body);
        // `tables` may run only now, when the last font and colour have been entered.
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n" + tables() + page_setup() + out_ + "}\n";
    }

private:
    // Entry 0 of the colour table is the automatic colour, the bare semicolon in `tables`, so the
    // first colour of our own is number 1.
    QByteArray color(const char* name, QRgb rgb) { return word(name, index_in(colors_, rgb) + 1); }

    QByteArray tables() const {
        QByteArray result = "{\\fonttbl";
        // A semicolon ends a name in the font table, so it is taken out of the name itself.
        for (qsizetype i = 0; i < fonts_.size(); ++i)
            result +=
                '{' + word("f", i) + "\\fnil\\fcharset0 " + escaped(QString(fonts_[i]).remove(';')) + ";}";
        result += "}\n{\\colortbl;";
        for (const QRgb rgb : colors_)
            result += word("red", qRed(rgb)) + word("green", qGreen(rgb)) + word("blue", qBlue(rgb)) + ';';
        return result + "}\n";
    }

    /// A header starts at the top margin, as on our own pages, and pushes the text down.
    QByteArray page_setup() const {
        const PageSetup& page = document_.page;
        // \sectd resets the section, so \titlepg, \lndscpsxn and the header and footer distances
        // have to follow it. \titlepg gives the first page its own header and footer.
        return length("paperw", page.size().width()) + length("paperh", page.size().height()) +
               length("margl", page.margins.left()) + length("margr", page.margins.right()) +
               length("margt", page.margins.top()) + length("margb", page.margins.bottom()) +
               (page.landscape ? "\\landscape" : "") + "\\deftab720\\widowctrl\\sectd\\titlepg" +
               (page.landscape ? "\\lndscpsxn" : "") + length("headery", page.margins.top()) +
               length("footery", page.margins.bottom()) + '\n';
    }

    void running(const QByteArray& kind, const Blocks& content) {
        // `blocks` writes a closing paragraph even for no content, which would make an unwanted
        // header.
        if (content.empty())
            return;
        out_ += "{\\" + kind + ' ';
        blocks(content);
        out_ += "}\n";
    }

    void blocks(const Blocks& content) {
        // A paragraph that hardly shows: \fs2 is a size of one point, and the negative \sl-20
        // fixes the line at exactly one point.
        constexpr auto hairline_paragraph = "\\pard\\plain\\fs2\\sl-20";
        // A page break writes nothing itself. It is carried to the next block, so a break at the
        // very end makes no empty page.
        bool break_due = false;
        for (std::size_t i = 0; i < content.size(); ++i) {
            advance(progress_, static_cast<std::int64_t>(i), std::ssize(content));
            if (const auto* text = std::get_if<Paragraph>(&content[i])) {
                paragraph(*text, "", break_due, document_.page.text_area().width());
                out_ += "\\par\n";
            } else if (const auto* cells = std::get_if<TableRow>(&content[i])) {
                // Only the rows that begin a table can repeat, so a head row starts a new one.
                const auto* above = i > 0 ? std::get_if<TableRow>(&content[i - 1]) : nullptr;
                // Table rows that follow each other directly would merge into one table, and a row
                // cannot carry \pagebb. The hairline paragraph does both jobs: it parts the tables
                // and takes the break.
                if (break_due ||
                    (above && ((cells->is_head && !above->is_head) || above->columns != cells->columns)))
                    out_ += hairline_paragraph + QByteArray(break_due ? "\\pagebb" : "") + "\\par\n";
                row(*cells);
            }
            // A break that opens the content is ignored, since the text starts on a new page
            // anyway.
            break_due = i > 0 && std::holds_alternative<PageBreak>(content[i]);
        }
        // A word processor needs a paragraph after a table, and at least one in a header or
        // footer.
        if (content.empty() || !std::holds_alternative<Paragraph>(content.back()))
            out_ += hairline_paragraph + QByteArray("\\par\n");
    }

    /// `prefix` is "cl" for the borders of a cell.
    QByteArray borders(const Frame& frame, const QByteArray& prefix) {
        QByteArray result;
        const std::pair<char, bool> sides[] = {
            {'t', frame.over}, {'l', false}, {'b', frame.under}, {'r', false}};
        // A box draws all four sides, otherwise `over` and `under` decide. The width of 10 is half
        // a point, and a paragraph keeps 2 points between border and text.
        for (const auto& [side, drawn] : sides)
            if (frame.box || drawn)
                result += '\\' + prefix + "brdr" + side + "\\brdrs\\brdrw10" +
                          (prefix.isEmpty() ? "\\brsp40" : "") + color("brdrcf", frame.line);
        return frame.fill ? result + color(prefix + "cbpat", *frame.fill) : result;
    }

    void row(const TableRow& row) {
        // Cell i lies between edges i and i + 1, and \cellx takes the right one.
        const std::vector<double> edges = row.edges(document_.page.text_area().width());
        double height = 0;
        QByteArray cells;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            height = std::max(height, row.cells[i].frame.height);
            cells += borders(row.cells[i].frame, "cl") + length("cellx", edges[i + 1]);
        }
        // The 3 in \trpaddft3 and \trpaddfb3 says that the paddings are in twentieths of a point.
        // \trrh is a least height, so a row still grows with its text.
        out_ += "\\trowd" + length("trgaph", side_padding) + length("trleft", edges.front()) +
                length("trrh", height) + length("trpaddt", top_padding) + "\\trpaddft3" +
                length("trpaddb", top_padding) + "\\trpaddfb3" + (row.is_head ? "\\trhdr" : "") + cells +
                '\n';
        for (std::size_t i = 0; i < row.cells.size(); ++i)
            for (const Paragraph& text : row.cells[i].paragraphs) {
                paragraph(text, "\\intbl", false, edges[i + 1] - edges[i] - 2 * side_padding);
                // The last paragraph of a cell ends with \cell in place of \par; with both, the
                // cell would show an empty line more.
                out_ += &text == &row.cells[i].paragraphs.back() ? "\\cell\n" : "\\par\n";
            }
        out_ += "\\row\n";
    }

    // \fs counts half points, so 10.5 points become 21. Bold, italic and underline are also
    // written when off, because a span inherits the paragraph's letters. The space at the end
    // keeps the text apart from the last number.
    QByteArray letters(const Letters& letters) {
        return word("f", index_in(fonts_, letters.font)) + word("fs", qRound(letters.size * 2)) +
               word("b", letters.bold) + word("i", letters.italic) +
               (letters.underline ? "\\ul" : "\\ulnone") + color("cf", letters.color) + ' ';
    }

    /// Each written line becomes a paragraph: a word processor would stretch a justified line before a break.
    void paragraph(const Paragraph& paragraph, const QByteArray& place, bool on_new_page, double width) {
        // In the order of `Align`.
        constexpr std::array alignments{"\\ql", "\\qc", "\\qr", "\\qj"};
        const Format& format = paragraph.format;
        const auto lines = paragraph.written_lines();
        // The space before goes to the first written line and the space after to the last, so that
        // the lines between stay together as one paragraph.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // \pard\plain drops what the previous paragraph set, which RTF would otherwise carry
            // on. With \slmult1, 240 units are single spacing, so a spacing of 1.5 gives \sl360.
            out_ += QByteArray(i > 0 ? "\\par\n" : "") + "\\pard\\plain" + place +
                    alignments.at(static_cast<std::size_t>(format.align)) + length("li", format.indent) +
                    length("fi", format.first_indent) + length("ri", format.right_indent) +
                    length("sb", i == 0 ? format.before : 0) +
                    length("sa", i + 1 == lines.size() ? format.after : 0) +
                    length("sl", 12 * format.spacing) + "\\slmult1" + (format.keep ? "\\keepn" : "") +
                    (on_new_page && i == 0 ? "\\pagebb" : "") + borders(format.frame, "") +
                    letters(format.letters);
            for (const Span& span : lines[i])
                out_ += '{' + letters(span.letters) + content(span) + '}';
        }
        // A picture is shrunk to the width but never enlarged: 600 points in a width of 450 get
        // the factor 0.75, and 300 points keep 1. The lower limit keeps the size positive when
        // padding has used up a narrow cell.
        if (!paragraph.image.isNull())
            out_ += picture(paragraph.image,
                            format.picture * std::clamp(width / format.picture.width(), 0.01, 1.0));
    }

    static QByteArray content(const Span& span) {
        if (span.type == Span::Type::text)
            return escaped(span.text);
        // The 1 is a placeholder result, shown until the word processor works out the field.
        return QByteArray("{\\field{\\*\\fldinst ") + (span.type == Span::Type::page ? "PAGE" : "NUMPAGES") +
               "}{\\fldrslt 1}}";
    }

    const Document& document_;
    const Progress& progress_;
    QByteArray out_;
    // Font 0 is the default that \deff0 names, so it has to be there before any text is written.
    QStringList fonts_{sans_font};
    QList<QRgb> colors_;
};

} // namespace

void write_rtf(const Document& document, const QString& path, const Progress& progress) {
    // The whole text is built before the file is touched, so a cancelled run has written nothing.
    write_file(path, RtfWriter(document, progress).whole());
}

} // namespace ksw::reportwriter
