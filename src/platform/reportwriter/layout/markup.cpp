// Reading and writing the text of a paragraph.
#include "platform/reportwriter/layout/markup.h"

#include "platform/reportwriter/error.h"

namespace ksw::reportwriter {
namespace {

// Turns the written text of one paragraph into spans and back. `split_markup` cuts a line into
// cells or parts, `take_attributes` takes the leading brackets off, and `read_spans` builds spans
// letter by letter through `append_span`. `markup_of` is the way back and leans on `escaped`, so a
// sign that the readers treat as special must be escaped there as well.
constexpr std::size_t deepest_tags = 20;

qsizetype closed_at(qsizetype position, const QString& opening) {
    if (position < 0)
        throw Error(QString("A %1 is not closed. To print it as it is, write \\%1.").arg(opening));
    return position;
}

// A colon is escaped only when another follows: a::b becomes a\::b, in which `split_markup` finds
// no caption. The first sign of a paragraph is escaped unless it is a letter or digit, or else a
// leading [, @, # or ! would be read as attributes, a directive, a comment or a head row.
QString escaped(const QString& text, bool starts_paragraph) {
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar letter = text[i];
        const bool special = QStringView(u"\\{<|*").contains(letter) || text.mid(i, 2) == "::" ||
                             (starts_paragraph && i == 0 && !letter.isLetterOrNumber());
        if (letter == '\n' || letter == '\t')
            result += letter == '\n' ? "\\n" : "\\t";
        else
            result += special ? QString('\\') + letter : QString(letter);
    }
    return result;
}

} // namespace

// Braces do not nest, and only the kind of quote that opened a quotation ends it: in {"it's}"} the
// brace at 0 is closed by the one at 8.
qsizetype closing_brace(QStringView text, qsizetype open) {
    QChar quote;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        if (!quote.isNull())
            quote = text[i] == quote ? QChar() : quote;
        else if (text[i] == '"' || text[i] == '\'')
            quote = text[i];
        else if (text[i] == '}')
            return i;
    }
    return -1;
}

// The parts are views into `text`, and there is always at least one. The separator is tried before
// the escape, because \p is a separator that itself begins with a backslash.
std::vector<QStringView> split_markup(QStringView text, QStringView separator) {
    std::vector<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.mid(i).startsWith(separator)) {
            parts.push_back(text.mid(start, i - start));
            start = i + separator.size();
            // The loop's own step then lands on `start`, so two separators side by side give an
            // empty part.
            i = start - 1;
        } else if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '{') {
            i = closed_at(closing_brace(text, i), "{");
        }
    }
    parts.push_back(text.mid(start));
    return parts;
}

QStringList take_attributes(QStringView& text) {
    text = text.trimmed();
    if (!text.startsWith('['))
        return {};
    const qsizetype close = closed_at(text.indexOf(']'), "[");
    const QStringView words = text.mid(1, close - 1);
    text = text.mid(close + 1).trimmed();
    return words_of(words);
}

void append_span(std::vector<Span>& spans, Span span) {
    if (span.type == Span::Type::text && span.text.isEmpty())
        return;
    if (!spans.empty() && span.type == Span::Type::text && spans.back().type == Span::Type::text &&
        spans.back().letters == span.letters)
        spans.back().text += span.text;
    else
        spans.push_back(std::move(span));
}

std::vector<Span> read_spans(QStringView text, const Letters& base, const Styles& styles) {
    std::vector<Span> spans;
    // The base letters stay at the bottom and are never popped. `starred` is kept apart from this
    // stack, so ** may begin inside a tag and end outside it.
    std::vector<Letters> open{base};
    bool starred = false;
    const auto letters = [&] {
        Letters result = open.back();
        result.bold |= starred;
        return result;
    };
    const auto add = [&](QChar letter) { append_span(spans, {.text = letter, .letters = letters()}); };

    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // A backslash at the very end has nothing to escape and is dropped.
            if (++i < text.size())
                add(text[i] == 'n' ? QChar('\n') : text[i] == 't' ? QChar('\t') : text[i]);
        } else if (text[i] == '{') {
            const qsizetype close = closed_at(closing_brace(text, i), "{");
            spans.push_back(Span::braced(text.mid(i + 1, close - i - 1).toString(), letters()));
            i = close;
        } else if (text.mid(i).startsWith(u"**")) {
            starred = !starred;
            ++i;
        } else if (text[i] == '<') {
            const qsizetype close = closed_at(text.indexOf('>', i), "<");
            const QStringView tag = text.mid(i + 1, close - i - 1);
            if (tag.startsWith('/')) {
                if (open.size() == 1)
                    throw Error("There is nothing for </> to close.");
                open.pop_back();
            } else {
                // The base letters take one place in `open`, so twenty tags fit and the
                // twenty-first fails.
                if (open.size() > deepest_tags)
                    throw Error("Too many tags are open at once.");
                Format format{.letters = open.back()};
                styles.apply(words_of(tag), format);
                open.push_back(format.letters);
            }
            i = close;
        } else {
            add(text[i]);
        }
    }
    // Tags still open here are accepted, which the empty tag written by `markup_of` relies on.
    return spans;
}

QString markup_of(const std::vector<Span>& spans, const Letters& base) {
    QString markup;
    for (const Span& span : spans) {
        const QStringList words = words_for(span.letters, base);
        const QString text =
            span.type == Span::Type::text ? escaped(span.text, markup.isEmpty()) : '{' + span.text + '}';
        markup += words.isEmpty() ? text : '<' + words.join(' ') + '>' + text + "</>";
    }
    // An empty tag keeps blanks at the end from being taken for the file's own.
    return !markup.isEmpty() && markup.back().isSpace() ? markup + "<>" : markup;
}

} // namespace ksw::reportwriter
