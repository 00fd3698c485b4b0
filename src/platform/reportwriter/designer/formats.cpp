// Converting formats for the designer.
#include "platform/reportwriter/designer/formats.h"

#include "platform/reportwriter/paging/fonts.h"

#include <QGuiApplication>
#include <QScreen>

namespace ksw::reportwriter {
namespace {

// Turns a layout's formats into those of a Qt text document and back. Most conversions set the Qt
// properties that shape the display and also keep the whole source value in a property numbered
// here, through `hold`; the way back fetches that value with `held` and ignores the display
// properties. A margin changed directly in Qt is therefore not read back. Letters are the
// exception: they are read from Qt's own properties, so ordinary text formatting takes effect.
enum Property {
    paragraph_property = QTextFormat::UserProperty,
    filler_property,
    cell_property,
    columns_property,
    page_property,
    token_property
};

/// Qt compares formats in order to share them, which needs `==`; it would find one for any variant or vector.
template <class T>
struct Held {
    // Compared by address: a format equals its copies, but two `hold` calls with equal values make
    // formats that differ. The value is shared between those copies, hence const; to change it,
    // hold a new one.
    std::shared_ptr<const T> value;
    bool operator==(const Held& other) const { return value == other.value; }
};

template <class T>
void hold(QTextFormat& format, Property property, const T& value) {
    format.setProperty(property, QVariant::fromValue(Held<T>{std::make_shared<const T>(value)}));
}

template <class T>
T held(const QTextFormat& format, Property property) {
    // A format without the property gives an empty holder, and so a default `T`.
    const auto holder = format.property(property).value<Held<T>>();
    return holder.value ? *holder.value : T{};
}

} // namespace

double pixels(double points) {
    // A length of `inch` gives the screen's logical dots per inch, so 96 pixels at 96 dots. It
    // needs a running QGuiApplication with a screen.
    return points * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / inch;
}

QTextCharFormat char_format(const Letters& letters) {
    QTextCharFormat format;
    format.setFontFamilies(families_for(letters.font));
    format.setFontPointSize(letters.size);
    format.setFontWeight(letters.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(letters.italic);
    format.setFontUnderline(letters.underline);
    // Hinting would fit glyphs to the pixel grid, so that their widths would no longer scale
    // evenly with the size.
    format.setFontHintingPreference(QFont::PreferNoHinting);
    format.setForeground(QColor(letters.color));
    return format;
}

Letters letters_of(const QTextCharFormat& format) {
    const Letters plain;
    // Only the first family is read back; any others in the list are dropped. A size that is not
    // set reads as 0 in Qt and falls back to the default, and any weight above normal counts as
    // bold.
    return {.font = format.fontFamilies().toStringList().value(0, plain.font),
            .size = format.fontPointSize() > 0 ? format.fontPointSize() : plain.size,
            .bold = format.fontWeight() > QFont::Normal,
            .italic = format.fontItalic(),
            .underline = format.fontUnderline(),
            .color = format.foreground().color().rgb()};
}

QTextBlockFormat block_format(const Format& format) {
    QTextBlockFormat result;
    result.setAlignment(alignment_for(format.align));
    result.setTopMargin(pixels(format.before));
    result.setBottomMargin(pixels(format.after));
    result.setLeftMargin(pixels(format.indent));
    result.setRightMargin(pixels(format.right_indent));
    result.setTextIndent(pixels(format.first_indent));
    // Qt counts in percent: a spacing of 1.5 becomes 150. Single spacing stays at Qt's default.
    if (format.spacing != 1)
        result.setLineHeight(format.spacing * 100, QTextBlockFormat::ProportionalHeight);
    if (format.frame.fill)
        result.setBackground(QColor(*format.frame.fill));
    // The held copy contains letters too, but the reader replaces them with those of the block's
    // character format.
    hold(result, paragraph_property, format);
    return result;
}

Format format_of(const QTextBlockFormat& format) {
    return held<Format>(format, paragraph_property);
}

QTextBlockFormat filler_format() {
    QTextBlockFormat format;
    format.setProperty(filler_property, true);
    return format;
}

bool is_filler(const QTextBlockFormat& format) {
    return format.boolProperty(filler_property);
}

QTextTableCellFormat cell_format(const CellStyle& style, QTextTableCellFormat format) {
    const Frame& frame = style.frame;
    // Where no line will print, a faint one shows that there is a cell.
    const auto color = [&frame](bool drawn) {
        return frame.box || drawn ? QColor(frame.line) : QColor(0xE4, 0xEA, 0xF4);
    };
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    // This sets all four sides, so it has to come before the brushes for the top and bottom.
    format.setBorderBrush(color(false));
    format.setTopBorderBrush(color(frame.over));
    format.setBottomBorderBrush(color(frame.under));
    // Of two borders that meet, the wider one shows.
    format.setTopBorder(frame.box || frame.over ? 1.01 : 1);
    format.setBottomBorder(frame.box || frame.under ? 1.01 : 1);
    format.setPadding(pixels(top_padding));
    // The empty brush clears a fill that the passed format may have had.
    format.setBackground(frame.fill ? QBrush(QColor(*frame.fill)) : QBrush());
    hold(format, cell_property, style);
    return format;
}

CellStyle cell_style_of(const QTextCharFormat& format) {
    return held<CellStyle>(format, cell_property);
}

QTextTableFormat table_format(const std::vector<Column>& columns, const PageSetup& page,
                              QTextTableFormat format) {
    const double width = page.text_area().width();
    const std::vector<double> edges =
        TableRow{.columns = columns, .cells = std::vector<Cell>(columns.size())}.edges(width);
    // Each width is a percentage of the text area plus the side padding at both ends.
    QList<QTextLength> widths;
    for (std::size_t i = 0; i < columns.size(); ++i)
        widths << QTextLength(QTextLength::PercentageLength,
                              100 * (edges[i + 1] - edges[i]) / (width + 2 * side_padding));
    format.setColumnWidthConstraints(widths);
    format.setBorder(0);
    // Neighbouring cells then share one border, which is what the slightly wider borders in
    // `cell_format` rely on.
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    hold(format, columns_property, columns);
    return format;
}

std::vector<Column> columns_of(const QTextTableFormat& format) {
    auto columns = held<std::vector<Column>>(format, columns_property);
    // Columns may have been inserted or removed since the vector was held. With three held and
    // four in the table, the fourth is a default `Column`; surplus ones are cut from the end.
    columns.resize(static_cast<std::size_t>(format.columns()));
    return columns;
}

QTextFrameFormat root_format(const PageSetup& page) {
    QTextFrameFormat format;
    // `setMargin` sets all four sides, so left and right must follow it. The page's own top and
    // bottom margins are kept only in the held value.
    format.setMargin(pixels(inch / 4));
    format.setLeftMargin(pixels(page.margins.left()));
    format.setRightMargin(pixels(page.margins.right()));
    hold(format, page_property, page);
    return format;
}

PageSetup page_of(const QTextFrameFormat& format) {
    return held<PageSetup>(format, page_property);
}

void set_token(QTextImageFormat& format, const Token& token) {
    hold(format, token_property, token);
}

std::optional<Token> token_of(const QTextCharFormat& format) {
    // An image that has no token, such as one pasted from elsewhere, gives nothing.
    if (!format.isImageFormat() || !format.hasProperty(token_property))
        return {};
    return held<Token>(format, token_property);
}

} // namespace ksw::reportwriter
