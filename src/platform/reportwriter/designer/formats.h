// A layout's formats as those of a Qt text document, and back. What Qt has no notion of rides along in
// properties of our own, so that undo, copy and paste treat it like everything else.
#pragma once

#include "platform/reportwriter/layout/layout.h"

#include <QTextFormat>

namespace ksw::reportwriter {

double pixels(double points);

QTextCharFormat char_format(const Letters& letters);
Letters letters_of(const QTextCharFormat& format);

/// All but the letters, which are in the block's character format.
QTextBlockFormat block_format(const Format& format);
Format format_of(const QTextBlockFormat& format);
/// Qt needs a block before, between and after tables. Such a one counts only once it is written in.
QTextBlockFormat filler_format();
bool is_filler(const QTextBlockFormat& format);

struct CellStyle {
    Frame frame{};
    bool is_head = false;
};
/// Keeps the spans that `format` has.
QTextTableCellFormat cell_format(const CellStyle& style, QTextTableCellFormat format = {});
CellStyle cell_style_of(const QTextCharFormat& format);

QTextTableFormat table_format(const std::vector<Column>& columns, const PageSetup& page,
                              QTextTableFormat format = {});
std::vector<Column> columns_of(const QTextTableFormat& format);

QTextFrameFormat root_format(const PageSetup& page);
PageSetup page_of(const QTextFrameFormat& format);

/// A marker or a picture: one character in the text, shown as an image.
struct PlacedPicture {
    std::vector<Span> name;
    QSizeF size;
};
using Token = std::variant<Marker, PlacedPicture>;
void set_token(QTextImageFormat& format, const Token& token);
std::optional<Token> token_of(const QTextCharFormat& format);

} // namespace ksw::reportwriter
