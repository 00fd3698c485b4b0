// The look of every window: one style, one font, a few named colours, and the pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

namespace ksw::forms {

namespace colors {
inline constexpr QColor window{0xEE, 0xF1, 0xF5};
inline constexpr QColor page{0xF9, 0xFA, 0xFC};
inline constexpr QColor accent{0x24, 0x4A, 0x75};
inline constexpr QColor rule{0xB4, 0xBE, 0xCB};
inline constexpr QColor muted{0x55, 0x60, 0x6E};
inline constexpr QColor alert{0xC0, 0x28, 0x1C};
inline constexpr QColor notice{0xFF, 0xF6, 0xCF};
inline constexpr QColor read_only{0xE9, 0xED, 0xF2};
} // namespace colors

/// Call once, after making the `QApplication`.
void apply_theme();
/// `icon("calendar")` is assets/pictures/calendar.svg.
QIcon icon(const QString& name);
/// The font with every character equally wide.
QFont fixed_pitch(QFont font);
void paint_background(QWidget& widget, QColor color);
/// Room for that many characters of everyday text in the widget's font.
int width_of_characters(const QWidget& widget, int count);

} // namespace ksw::forms
