// Pictures one after the other, over the whole screen.
#pragma once

#include "platform/fields/confined_files.h"

#include <QImage>
#include <QWidget>

namespace ksw::desktop {

/// A click, the space bar and the arrow keys turn the pictures. Escape closes it, and so does going on from
/// the last one.
class SlideShow final : public QWidget {
public:
    /// There must be at least one file. One that is a link out of its folder stays blank, and says so.
    explicit SlideShow(QList<Confined> files);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void turn_to(qsizetype slide);

    QList<Confined> files_;
    qsizetype slide_ = 0;
    QImage picture_;
};

} // namespace ksw::desktop
