// Fusion with our palette and a compact font, the same on every desktop.
#include "platform/forms/theme.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace ksw::forms {
namespace {

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_ItemView_ActivateItemOnSingleClick || hint == SH_EtchDisabledText ||
            hint == SH_ComboBox_AllowWheelScrolling || hint == SH_ComboBox_Popup)
            return 0;
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    /// Fusion marks the button that has the focus only inside a `QDialog`.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_PanelButtonCommand || !option->state.testFlag(State_HasFocus))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.highlight(), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(option->rect.adjusted(1, 1, -1, -1), 2, 2);
        painter->restore();
    }
};

} // namespace

void apply_theme() {
    QApplication::setStyle(new Style);

    QPalette palette(colors::window, colors::window);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF7, 0xFB));
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x6D, 0xB5));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, colors::read_only);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x16, 0x1C, 0x24));
        palette.setColor(QPalette::Disabled, role, QColor(0x86, 0x8F, 0x9B));
    }
    QApplication::setPalette(palette);

    // These two have the same metrics, so a screen that fits on one system fits on the other.
    QFont font(QStringList{"Liberation Sans", "Arial"});
    font.setPixelSize(12);
    QApplication::setFont(font);
}

QIcon icon(const QString& name) {
    return QIcon(":/pictures/" + name + ".svg");
}

QFont fixed_pitch(QFont font) {
    font.setFamilies({"Liberation Mono", "Courier New"});
    font.setStyleHint(QFont::Monospace);
    return font;
}

void paint_background(QWidget& widget, QColor color) {
    QPalette palette = widget.palette();
    if (widget.autoFillBackground() && palette.color(QPalette::Window) == color)
        return;
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

int width_of_characters(const QWidget& widget, int count) {
    // A short field is often a code in wide capitals; a long one averages out at about a digit's width.
    const QFontMetrics metrics = widget.fontMetrics();
    const int capitals = std::min(count, 2);
    return capitals * metrics.horizontalAdvance('M') + (count - capitals) * metrics.horizontalAdvance('0');
}

} // namespace ksw::forms
