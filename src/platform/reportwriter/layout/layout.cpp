// The few things that the parts of a layout work out for themselves.
#include "platform/reportwriter/layout/layout.h"

namespace ksw::reportwriter {
namespace {

/// In the order of `Marker::Type`.
constexpr std::array keywords{"title",   "header", "heads", "group", "detail", "groupend", "empty",
                              "summary", "footer", "if",    "each",  "else",   "end",      "break"};

} // namespace

// The page words are recognised in any case and with blanks around them, so " Page " is a page
// number. The text is kept as written, only trimmed.
Span Span::braced(const QString& text, const Letters& letters) {
    const QString written = text.trimmed();
    const QString word = written.toLower();
    return {word == "page" ? Type::page : word == "pages" ? Type::pages : Type::expression, written, letters};
}

QString Paragraph::text() const {
    QString whole;
    for (const Span& span : spans)
        whole += span.text;
    return whole;
}

std::vector<std::vector<Span>> Paragraph::written_lines() const {
    std::vector<std::vector<Span>> lines(1);
    for (const Span& span : spans) {
        bool breaks = false;
        for (const QString& part : span.text.split('\n')) {
            // False for a span's first part, which goes on with the current line; each further
            // part opens a new one. "a\nb" followed by "c" gives the lines "a" and "bc".
            if (std::exchange(breaks, true))
                lines.emplace_back();
            if (!part.isEmpty())
                lines.back().push_back({span.type, part, span.letters});
        }
    }
    return lines;
}

std::vector<double> TableRow::edges(double text_width) const {
    const double room = text_width + 2 * side_padding;
    double fixed = 0;
    double shares = 0;
    for (const Column& column : columns)
        (column.is_share ? shares : fixed) += column.width;
    // Columns that ask for too much shrink together, and leave each share half an inch.
    const double squeeze = std::min(1.0, room / (fixed + shares * inch / 2));
    // With a room of 512 points, fixed columns of 100 and two shares, each share gets 206. Fixed
    // columns of 600 and one share are squeezed by 512 / 636 to 483, which leaves 29.
    const double share = shares > 0 ? (room - fixed * squeeze) / shares : 0;

    std::vector<double> result{-side_padding};
    auto column = columns.begin();
    for (const Cell& cell : cells) {
        double edge = result.back();
        // A cell takes up as many columns as it spans, and stops at the last column if the spans
        // ask for more.
        for (int i = 0; i < cell.frame.span && column != columns.end(); ++i, ++column)
            edge += column->width * (column->is_share ? share : squeeze);
        result.push_back(edge);
    }
    return result;
}

QString Marker::keyword() const {
    return keywords.at(static_cast<std::size_t>(type));
}

std::optional<Marker::Type> Marker::type_of(const QString& keyword) {
    // The match is exact, so "Title" is not found and gives an empty result.
    const auto* found = std::find(keywords.begin(), keywords.end(), keyword);
    if (found == keywords.end())
        return {};
    return static_cast<Type>(found - keywords.begin());
}

} // namespace ksw::reportwriter
