// A layout as it is written: a page set-up and a flat list of paragraphs, table rows and markers.
#pragma once

#include "platform/reportwriter/layout/format.h"

#include <QImage>
#include <QMarginsF>

#include <map>
#include <variant>
#include <vector>

namespace ksw::reportwriter {

struct PageSetup {
    QSizeF paper{8.5 * inch, 11 * inch}; ///< Upright.
    bool landscape = false;
    QMarginsF margins{0.75 * inch, 0.75 * inch, 0.75 * inch, 0.75 * inch};

    QSizeF size() const { return landscape ? paper.transposed() : paper; }
    QRectF text_area() const { return QRectF({0, 0}, size()).marginsRemoved(margins); }
    bool leaves_room() const { return text_area().width() >= inch && text_area().height() >= inch / 2; }
    bool operator==(const PageSetup&) const = default;
};

struct Paper {
    const char* name;
    QSizeF size;
};
inline constexpr std::array papers{Paper{"letter", {8.5 * inch, 11 * inch}},
                                   Paper{"legal", {8.5 * inch, 14 * inch}}, Paper{"a4", {595, 842}},
                                   Paper{"envelope", {4.125 * inch, 9.5 * inch}}};

/// A stretch of a paragraph in one kind of letters.
struct Span {
    enum class Type { text, expression, page, pages };
    Type type = Type::text;
    QString text{}; ///< Or the expression as written. '\n' breaks the line.
    Letters letters{};

    /// What stands between braces: an expression, or one of the two page numbers.
    static Span braced(const QString& text, const Letters& letters);
    bool operator==(const Span&) const = default;
};

struct Paragraph {
    Format format{};
    std::vector<Span> spans{};
    QImage image{}; ///< Only in a composed document, where `format.picture` is then its very size.

    QString text() const;
    /// The spans, split at each line break. There is always one line, and no span of text is empty.
    std::vector<std::vector<Span>> written_lines() const;
    bool operator==(const Paragraph&) const = default;
};

struct Column {
    double width = 1;
    bool is_share = true; ///< Of what the fixed columns leave.

    bool operator==(const Column&) const = default;
};

struct Cell {
    Frame frame{};
    std::vector<Paragraph> paragraphs{}; ///< At least one; they have no frames of their own.

    bool operator==(const Cell&) const = default;
};

/// The spans of its cells add up to its columns.
struct TableRow {
    std::vector<Column> columns{};
    std::vector<Cell> cells{};
    bool is_head = false;

    /// The left edge of each cell and the right edge of the last, from the left margin.
    std::vector<double> edges(double text_width) const;
    bool operator==(const TableRow&) const = default;
};

/// The start of a band, or a step of control inside one.
struct Marker {
    enum class Type {
        title,
        header,
        heads,
        group,
        detail,
        groupend,
        empty,
        summary,
        footer,
        if_,
        each,
        else_,
        end,
        break_
    };
    Type type = Type::detail;
    QString argument{};

    bool starts_band() const { return type <= Type::footer; }
    /// The word after the '@'.
    QString keyword() const;
    static std::optional<Type> type_of(const QString& keyword);
    bool operator==(const Marker&) const = default;
};

struct Line {
    std::variant<Paragraph, TableRow, Marker> content;
    int number = 0; ///< In the file, for messages.

    bool operator==(const Line& other) const { return content == other.content; }
};

struct Layout {
    QString name{};
    PageSetup page{};
    Letters normal{};
    std::vector<Line> lines{};
    /// Picture files that travel with the layout, by name.
    std::map<QString, QByteArray> pictures{};
};

/// Calls `visit` for each paragraph of a variant that may hold a paragraph or a table row.
template <class Variant, class Visit>
void for_each_paragraph(Variant& content, const Visit& visit) {
    if (auto* paragraph = std::get_if<Paragraph>(&content))
        visit(*paragraph);
    if (auto* row = std::get_if<TableRow>(&content))
        for (auto& cell : row->cells)
            for (auto& paragraph : cell.paragraphs)
                visit(paragraph);
}

} // namespace ksw::reportwriter
