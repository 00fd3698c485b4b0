// Choosing fonts.
#include "platform/reportwriter/paging/fonts.h"

namespace ksw::reportwriter {

QStringList families_for(const QString& font) {
    return {font, font == serif_font  ? "Liberation Serif"
                  : font == mono_font ? "Liberation Mono"
                                      : "Liberation Sans"};
}

QFont font_for(const Letters& letters, double pixels_per_point) {
    QFont font(families_for(letters.font));
    // Pixel sizes are whole numbers, so a large scale keeps fractions: 10.5 points become 210
    // pixels at 20 per point, but 11 at 1.
    font.setPixelSize(qRound(letters.size * pixels_per_point));
    font.setBold(letters.bold);
    font.setItalic(letters.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without ligatures, "office" can be searched for and copied out of the PDF.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

Qt::Alignment alignment_for(Align align) {
    // In the order of `Align`; a value beyond the list throws.
    constexpr std::array alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    return alignments.at(static_cast<std::size_t>(align));
}

} // namespace ksw::reportwriter
