// Finished pages: the same marks go to the screen, the printer and the PDF.
#pragma once

#include "platform/reportwriter/layout/layout.h"
#include "platform/reportwriter/progress.h"

#include <QGlyphRun>
#include <QLineF>

class QPainter;
class QPagedPaintDevice;
class QPageLayout;

namespace ksw::reportwriter {

struct Document;

/// Text is set this many times as large as it prints, so that no measure is rounded to a pixel.
inline constexpr double glyph_scale = 20;

/// Positions are in points from the corner of the paper.
struct Page {
    struct Shade {
        QRectF area;
        QRgb color;
    };
    struct Picture {
        QRectF area;
        QImage image;
    };
    struct Text {
        QPointF origin;
        QGlyphRun glyphs;
        QRgb color;
    };
    struct Rule {
        QLineF line;
        QRgb color;
    };
    std::vector<Shade> shades{};
    std::vector<Picture> pictures{};
    std::vector<Text> texts{};
    std::vector<Rule> rules{};

    /// The painter's unit must be the point.
    void paint(QPainter& painter) const;
};

struct Pages {
    QString name{};
    PageSetup setup{};
    std::vector<Page> pages{}; ///< At least one.

    int count() const { return static_cast<int>(pages.size()); }
    /// The whole sheet, without margins.
    QPageLayout page_layout() const;
    /// The pages at these indexes, through a painter that is active on `device`. False when the device fails.
    bool paint(QPainter& painter, QPagedPaintDevice& device, const std::vector<int>& indexes,
               const Progress& progress) const;
};

/// Throws `Error` when the header and footer leave no room, and `Cancelled`.
Pages paginate(const Document& document, const Progress& progress = {});

} // namespace ksw::reportwriter
