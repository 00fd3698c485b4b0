// Painting pages.
#include "platform/reportwriter/paging/pages.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace ksw::reportwriter {

void Page::paint(QPainter& painter) const {
    constexpr double rule_width = 0.5;
    // Later marks cover earlier ones, so shades come first and text last. Saving and restoring
    // keeps the glyph scale from piling up over the pages.
    painter.save();
    for (const Shade& shade : shades)
        painter.fillRect(shade.area, QColor(shade.color));
    for (const Picture& picture : pictures)
        painter.drawImage(picture.area, picture.image);
    for (const Rule& rule : rules) {
        painter.setPen(QPen(QColor(rule.color), rule_width));
        painter.drawLine(rule.line);
    }
    // The glyphs are 20 times too large, so the painter shrinks and the origins grow by the same
    // factor: 72 becomes 1440 and still lands at 72 points.
    painter.scale(1 / glyph_scale, 1 / glyph_scale);
    for (const Text& text : texts) {
        painter.setPen(QColor(text.color));
        painter.drawGlyphRun(text.origin * glyph_scale, text.glyphs);
    }
    painter.restore();
}

QPageLayout Pages::page_layout() const {
    return {QPageSize(setup.paper, QPageSize::Point),
            setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
            {}};
}

bool Pages::paint(QPainter& painter, QPagedPaintDevice& device, const std::vector<int>& indexes,
                  const Progress& progress) const {
    // Set once, as the painter keeps its scale across `newPage`.
    painter.scale(device.logicalDpiX() / inch, device.logicalDpiY() / inch);
    std::int64_t done = 0;
    for (const int index : indexes) {
        advance(progress, done, std::ssize(indexes));
        // The device starts with a page open, so a new one is asked for from the second index on.
        if (done++ > 0 && !device.newPage())
            return false;
        pages.at(static_cast<std::size_t>(index)).paint(painter);
    }
    return true;
}

} // namespace ksw::reportwriter
