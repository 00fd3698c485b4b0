// How text looks on the page. Every length is in points.
#pragma once

#include <QRgb>
#include <QSizeF>
#include <QString>

#include <optional>

namespace ksw::reportwriter {

inline constexpr double inch = 72;
/// Between a frame and its text. Frames stand out into the margin by as much, so that all text lines up.
inline constexpr double side_padding = 4;
inline constexpr double top_padding = 2.5;

// By the names that every word processor knows; where they are missing, fonts of the same metrics stand in.
inline constexpr auto sans_font = "Arial";
inline constexpr auto serif_font = "Times New Roman";
inline constexpr auto mono_font = "Courier New";

struct Letters {
    QString font = sans_font;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QRgb color = qRgb(0, 0, 0);

    bool operator==(const Letters&) const = default;
};

enum class Align { left, center, right, justify };

/// The lines and shade around a paragraph or a cell.
struct Frame {
    bool box = false;
    bool over = false;
    bool under = false;
    QRgb line = qRgb(0, 0, 0);
    std::optional<QRgb> fill{};
    double height = 0; ///< At least.
    int span = 1;      ///< Columns.

    bool is_drawn() const { return box || over || under || fill; }
    bool operator==(const Frame&) const = default;
};

struct Format {
    Letters letters{};
    Align align = Align::left;
    double before = 0;
    double after = 0;
    double indent = 0;
    double first_indent = 0;
    double right_indent = 0;
    double spacing = 1;
    Frame frame{};
    bool keep = false;     ///< On one page with the next line.
    bool optional = false; ///< Left out when its expressions are all empty.
    QSizeF picture{};      ///< When valid, the text names a picture that is fitted into this size.

    bool operator==(const Format&) const = default;
};

} // namespace ksw::reportwriter
