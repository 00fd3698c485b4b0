// Reads a layout line by line.
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/layout/layout_text.h"
#include "platform/reportwriter/layout/markup.h"

#include <QStringDecoder>

namespace ksw::reportwriter {
namespace {

// Builds a `Layout` from the bytes of its file. `parse_layout` decodes them, joins continued lines
// and hands each to `Parser::read`, which adds a marker, paragraph or row, or changes a setting.
// Settings such as @style and @columns act only on the lines below them, so the order of lines
// matters. Faults found on the way are thrown as `Error` without a place, and `parse_layout` adds
// the name and line number.
constexpr qsizetype largest_layout = 1'000'000;
constexpr std::size_t most_columns = 40;
constexpr std::size_t most_lines = 20'000;

// The sides are written as top, right, bottom, left, but `QMarginsF` takes left, top, right,
// bottom: 1,2,3,4 gives a left margin of 4 inches and a top margin of 1.
QMarginsF read_margins(const QString& text) {
    std::vector<double> sides;
    for (const QString& side : text.split(','))
        sides.push_back(read_number(side, 0, 20) * inch);
    if (sides.size() == 1)
        return QMarginsF() + sides[0];
    if (sides.size() != 4)
        throw Error("Give one margin, or four: top, right, bottom and left.");
    return {sides[3], sides[0], sides[1], sides[2]};
}

PageSetup read_page(const QStringList& words) {
    PageSetup page;
    for (const QString& word : words) {
        const auto* paper =
            std::find_if(papers.begin(), papers.end(), [&](auto& p) { return word == p.name; });
        if (paper != papers.end())
            page.paper = paper->size;
        else if (word == "landscape" || word == "portrait")
            page.landscape = word == "landscape";
        else if (word.startsWith("margins="))
            page.margins = read_margins(word.section('=', 1));
        else
            page.paper = read_size(word);
    }
    // The paper is kept upright and its turning apart: a sheet of 11 by 8.5 becomes 8.5 by 11 with
    // `landscape` set, even if "portrait" was given.
    if (page.paper.width() > page.paper.height()) {
        page.paper.transpose();
        page.landscape = true;
    }
    if (!page.leaves_room())
        throw Error("The margins leave no room on the page.");
    return page;
}

// Backslashes at the end escape each other in pairs, so only an odd number leaves one over to
// continue the line: one or three do, two do not.
bool is_continued(QStringView line) {
    const auto last_other = std::find_if(line.rbegin(), line.rend(), [](QChar c) { return c != '\\'; });
    return (last_other - line.rbegin()) % 2 == 1;
}

class Parser {
public:
    explicit Parser(Layout& layout) : layout_(layout) {}

    void read(QStringView line, int number) {
        number_ = number;
        line = line.trimmed();
        if (line.isEmpty())
            ++blank_lines_;
        else if (line.startsWith('@'))
            read_directive(line.mid(1).toString());
        else if (line == u"---")
            add(paragraph(u"[2pt under line=#808080 after=5]", normal_));
        else if (!line.startsWith('#'))
            read_text(line);
    }

private:
    void add(decltype(Line::content) content) {
        const auto* marker = std::get_if<Marker>(&content);
        const bool starts_band = marker && marker->starts_band();
        // Blank lines are counted in `read` and become empty paragraphs only here, once it is
        // known what follows. They are dropped at the start of a band, before a marker that starts
        // one, and at the end of the layout, where `add` is not called again. The count falls to
        // zero either way.
        for (; blank_lines_ > 0; --blank_lines_)
            if (band_has_lines_ && !starts_band && layout_.lines.size() < most_lines)
                layout_.lines.push_back({Paragraph{.format = normal_}, number_ - 1});
        band_has_lines_ = !starts_band;
        layout_.lines.push_back({std::move(content), number_});
        if (layout_.lines.size() > most_lines)
            throw Error("The layout has too many lines.");
    }

    void read_directive(const QString& line) {
        const QString keyword = line.simplified().section(' ', 0, 0);
        // Taken from the line itself and not from the simplified copy, which would fold runs of
        // blanks inside the argument.
        const QString argument = line.trimmed().mid(keyword.size()).trimmed();
        if (const auto type = Marker::type_of(keyword))
            add(Marker{*type, argument});
        else if (keyword == "page")
            layout_.page = read_page(words_of(argument));
        else if (keyword == "style")
            read_style(words_of(argument));
        else if (keyword == "columns")
            read_columns(words_of(argument));
        else if (keyword == "fields")
            read_fields(words_of(argument));
        else
            throw Error(QString("@%1 is not known. To print an @ there, write \\@.").arg(keyword));
    }

    void read_style(const QStringList& words) {
        if (words.size() < 2)
            throw Error("A style needs a name and attributes.");
        if (words.front() != "normal")
            return styles_.define(words.front(), words.mid(1));
        // This adds to the normal format so far. Lines already read hold their own copy of the
        // format and do not change.
        styles_.apply(words.mid(1), normal_);
        layout_.normal = normal_.letters;
    }

    void read_columns(const QStringList& words) {
        columns_.clear();
        column_words_.clear();
        QStringList for_all;
        for (const QString& word : words) {
            // A word that starts with a letter, or whose part before the first colon ends in "pt",
            // is an attribute for all columns; any other starts with a width. So "9pt 1.25:label
            // 2*" makes a column of 1.25 inches and one with two shares, both with 9pt.
            if (word.front().isLetter() || word.section(':', 0, 0).endsWith("pt")) {
                for_all << word;
                continue;
            }
            QStringList parts = word.split(':');
            const QString width = parts.takeFirst();
            if (width.endsWith('*'))
                columns_.push_back({width == "*" ? 1 : read_number(width.chopped(1), 0.01, 1000), true});
            else
                columns_.push_back({read_number(width, 0.05, 40) * inch, false});
            column_words_.push_back(parts);
        }
        if (columns_.empty() || columns_.size() > most_columns)
            throw Error(QString("A table has from 1 to %1 columns.").arg(most_columns));
        for (QStringList& own : column_words_) {
            // The common words come first so that a column's own can override them. The trial
            // format is thrown away; applying the words now reports a fault at this line and not
            // at a later row.
            own = for_all + own;
            Format trial;
            styles_.apply(own, trial);
        }
    }

    // A short form of @columns: "2 1.5" stands for "1.5:label *:value 1.5:label *:value". Words
    // after the first two are passed on as they are.
    void read_fields(const QStringList& words) {
        QStringList columns;
        for (auto pairs = static_cast<int>(read_number(words.value(0, "1"), 1, 6)); pairs > 0; --pairs)
            columns << words.value(1, "1.25") + ":label"
                    << "*:value";
        read_columns(columns + words.mid(2));
    }

    void read_text(QStringView line) {
        QStringView rest = line;
        // Taken from a copy of the view, only to see whether a row follows. `paragraph` gets the
        // whole line and takes the attributes again.
        const QStringList words = take_attributes(rest);
        if (rest.startsWith('|') || rest.startsWith('!'))
            add(row(rest.mid(1), rest.startsWith('!'), words));
        else
            add(paragraph(line, normal_));
    }

    Paragraph paragraph(QStringView text, Format format) const {
        styles_.apply(take_attributes(text), format);
        return {.format = format, .spans = read_spans(text, format.letters, styles_)};
    }

    Cell cell(QStringView text, Format format) const {
        styles_.apply(take_attributes(text), format);
        // The frame belongs to the cell, so it is moved out of `format` before the paragraphs
        // inherit from it.
        Cell result{.frame = std::exchange(format.frame, {})};
        if (const auto parts = split_markup(text, u"::"); parts.size() > 1) {
            Format caption = format;
            styles_.apply({"caption"}, caption);
            result.paragraphs.push_back(paragraph(parts.front(), caption));
            // Only the first :: marks a caption; 2 is its length. In "Name::a::b" the caption is
            // "Name" and "a::b" is the text.
            text = text.mid(parts.front().size() + 2);
        }
        for (const QStringView part : split_markup(text, u"\\p")) {
            result.paragraphs.push_back(paragraph(part, format));
            result.paragraphs.back().format.frame = {};
            // The parts after this one do not inherit the cell's picture.
            format.picture = {};
        }
        return result;
    }

    TableRow row(QStringView line, bool is_head, QStringList words) const {
        // The head style goes in front so that the row's own attributes can override it;
        // "unstyled" leaves it out and is not itself an attribute.
        if (words.removeAll("unstyled") == 0 && is_head)
            words.prepend("head");
        const auto texts = split_markup(line, u"|");
        TableRow result{.columns = columns_, .is_head = is_head};
        if (columns_.empty())
            result.columns.resize(std::min(texts.size(), most_columns));
        std::size_t column = 0;
        for (const QStringView text : texts) {
            if (column == result.columns.size())
                throw Error(QString("The row has more cells than its %1 columns.").arg(column));
            // Later layers win: the normal format, the column's words, the row's words, then the
            // cell's own in `cell`.
            Format format = normal_;
            if (column < column_words_.size())
                styles_.apply(column_words_[column], format);
            styles_.apply(words, format);
            Frame& frame = result.cells.emplace_back(cell(text, format)).frame;
            frame.span = std::min(frame.span, static_cast<int>(result.columns.size() - column));
            column += static_cast<std::size_t>(frame.span);
        }
        // The last cell takes the columns left over: in a table of five, cells with spans 1 and 2
        // end up with 1 and 4.
        result.cells.back().frame.span += static_cast<int>(result.columns.size() - column);
        return result;
    }

    Layout& layout_;
    Styles styles_;
    Format normal_;
    std::vector<Column> columns_;
    // Runs parallel to `columns_`: one list of attributes for each column, and empty until a
    // @columns or @fields is read.
    std::vector<QStringList> column_words_;
    int number_ = 0;
    int blank_lines_ = 0;
    bool band_has_lines_ = false;
};

} // namespace

Layout parse_layout(const QString& name, const QByteArray& bytes) {
    if (bytes.size() > largest_layout)
        throw LayoutError(name, 1, "The file is too large to be a layout.");
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    // The fault flag counts only once the text has been decoded. A zero byte is valid UTF-8, so it
    // needs its own test.
    if (decoder.hasError() || bytes.contains('\0'))
        throw LayoutError(name, 1, "The file is damaged, or is not a layout of this program.");

    Layout layout{.name = name};
    Parser parser(layout);
    const QStringList lines = QString(text).remove('\r').split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        QString line = lines[i];
        // The test looks at the piece just added, so any number of lines can be joined, while
        // `number` stays that of the first. A backslash on the last line of the file has nothing
        // to join and is left in place.
        while (is_continued(lines[i]) && i + 1 < lines.size()) {
            line.chop(1);
            line += lines[++i].trimmed();
        }
        try {
            parser.read(line, number);
        } catch (const Error& error) {
            throw LayoutError(name, number, error.message());
        }
    }
    return layout;
}

} // namespace ksw::reportwriter
