// Pictures one after the other, over the whole screen.
#pragma once

#include <QImage>
#include <QWidget>

namespace ksw::desktop {

/// A click, the space bar and the arrow keys turn the pictures. Escape closes it, and so does going on from
/// the last one.
class SlideShow final : public QWidget {
public:
    /// There must be at least one file.
    explicit SlideShow(QStringList files);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void turn_to(qsizetype slide);

    QStringList files_;
    qsizetype slide_ = 0;
    QImage picture_;
};

} // namespace ksw::desktop
