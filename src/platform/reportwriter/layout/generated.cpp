// The quick report, plain lines and the column of pictures.
#include "platform/reportwriter/layout/generated.h"

#include "platform/reportwriter/layout/layout_text.h"

namespace ksw::reportwriter {
namespace {

// Builds three layouts in memory. `quick_report` writes its layout as text and hands it to
// `parse_layout`, while `plain_lines` and `picture_column` fill the structures directly and use
// `plain`, which makes a paragraph of one span, for their content.
Paragraph plain(const QString& text, const Format& format) {
    return {.format = format, .spans = {{.text = text, .letters = format.letters}}};
}

} // namespace

Layout quick_report(const QString& name, const QString& alias, const tables::Structure& structure,
                    const std::set<std::string>& hidden_fields) {
    QStringList lines{"@fields 1 1.5", "@header", "[title] " + alias.toUpper(), "@detail together"};
    for (const tables::FieldSpec& field : structure.fields()) {
        const QString field_name = QString::fromStdString(field.name);
        // With the alias "sale", the field "amount" becomes "| AMOUNT | {sale.amount}".
        if (!hidden_fields.contains(field.name))
            lines << QString("| %1 | {%2.%3}").arg(field_name.toUpper(), alias, field_name);
    }
    lines << "[]"
          << "@footer"
          << "[footer] {today()}  ·  Page {page} of {pages}";
    return parse_layout(name, lines.join('\n').toUtf8());
}

Layout plain_lines(const QStringList& lines) {
    constexpr double letter_width = 0.61; // Of the size, in the fixed-width font, with a little to spare.
    Layout layout{.name = "lines"};
    // Starts at 1 so that an empty list, or one of empty lines, does not lead to a division by
    // zero.
    qsizetype longest = 1;
    for (const QString& line : lines)
        longest = std::max(longest, line.size());
    // The default text area is 504 points wide: 100 letters give 504 / 0.61 / 100 = 8.26 points,
    // while 80 would give 10.3 and are held at 10.
    const double fitting = layout.page.text_area().width() / letter_width / static_cast<double>(longest);
    const Format format{.letters = {.font = mono_font, .size = std::clamp(fitting, 7.0, 10.0)}};
    for (const QString& line : lines)
        layout.lines.push_back({plain(line, format)});
    return layout;
}

Layout picture_column(const std::vector<CaptionedPicture>& pictures) {
    Layout layout{.name = "pictures"};
    const auto add_row = [&layout](const Paragraph& paragraph) {
        layout.lines.push_back({TableRow{.columns = {Column{}}, .cells = {Cell{.paragraphs = {paragraph}}}}});
    };
    for (const CaptionedPicture& picture : pictures) {
        if (!picture.caption.isEmpty())
            add_row(plain(picture.caption, {.letters = {.bold = true}, .keep = true}));
        // The picture may take the 7 inches of the default text width and 8.75 of its 9.5 inches
        // of height, which leaves room for a caption row above.
        add_row(plain(picture.file, {.align = Align::center, .picture = QSizeF(7, 8.75) * inch}));
        if (!picture.caption.isEmpty())
            layout.lines.push_back({Marker{Marker::Type::break_}});
    }
    return layout;
}

} // namespace ksw::reportwriter
