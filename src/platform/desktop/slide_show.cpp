// Turning and painting the slides.
#include "platform/desktop/slide_show.h"

#include "platform/desktop/pictures.h"
#include "platform/fields/confined_files.h"
#include "platform/tables/outcome.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>

namespace ksw::desktop {

// Keeps one decoded picture at a time: turn_to reads and decodes the file, sets the caption as the
// accessible name and asks for a repaint, and paintEvent draws from those two alone without
// touching the disk. Keys and mouse releases come down to turn_to with the neighbouring index,
// which sets the limits at both ends.
SlideShow::SlideShow(QList<Confined> files) : files_(std::move(files)) {
    setObjectName("slide_show");
    setWindowTitle("Slideshow");
    setWindowFlags(Qt::Window);
    setWindowState(Qt::WindowFullScreen);
    setFocusPolicy(Qt::StrongFocus);
    turn_to(0);
}

void SlideShow::turn_to(qsizetype slide) {
    // With three files, going on from index 2 asks for 3 and closes the show, while going back
    // from 0 asks for -1, which becomes 0. On closing, slide_ keeps its last valid index.
    if (slide >= files_.size())
        return hide();
    slide_ = std::max<qsizetype>(slide, 0);
    // Read whole first: a named pipe in a photo's place would hold up Qt's open, and a huge file fill the
    // memory. Such a slide stays blank, and says why.
    QByteArray bytes;
    QString fault;
    try {
        bytes = read_confined(files_.at(slide_), read_limits::photo());
    } catch (const tables::Error& error) {
        fault = QString::fromUtf8(error.what());
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The buffer carries no file name, so the format has to come from the bytes.
    reader.setDecideFormatFromContent(true);
    picture_ = read_upright(reader);
    // The name goes in last, so that a "%1" inside a file name is not taken for a placeholder.
    setAccessibleName(QString("%1 of %2:  %3")
                          .arg(slide_ + 1)
                          .arg(files_.size())
                          .arg(fault.isEmpty() ? QFileInfo(files_.at(slide_).path).fileName() : fault));
    update();
}

void SlideShow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        return hide();
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Backspace:
        return turn_to(slide_ - 1);
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Return:
        return turn_to(slide_ + 1);
    default:
        QWidget::keyPressEvent(event);
    }
}

void SlideShow::mouseReleaseEvent(QMouseEvent* event) {
    turn_to(slide_ + (event->button() == Qt::RightButton ? -1 : 1));
}

void SlideShow::paintEvent(QPaintEvent* /*event*/) {
    const int caption_height = 2 * fontMetrics().height();
    const QRect stage = rect().adjusted(0, 0, 0, -caption_height);
    const QRect caption(12, stage.bottom(), width() - 24, caption_height);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::lightGray);
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, accessibleName());
    painter.drawText(caption, Qt::AlignRight | Qt::AlignVCenter, "Arrow keys turn, Esc closes");
    // Null after a failed read as well as a failed decoding; only the first leaves its reason in
    // the caption.
    if (picture_.isNull())
        return painter.drawText(stage, Qt::AlignCenter, "This file cannot be shown as a picture.");
    // Scaled beforehand: the painter's own smoothing drops the thin lines of a scanned page.
    QImage fitted =
        picture_.scaled(stage.size() * devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The picture was scaled to physical pixels. At a ratio of 2, a stage 1000 wide gets up to
    // 2000 pixels, and without this line they would be drawn at twice the stage's width.
    fitted.setDevicePixelRatio(devicePixelRatio());
    QRectF place({}, fitted.deviceIndependentSize());
    place.moveCenter(QRectF(stage).center());
    painter.drawImage(place.topLeft().toPoint(), fitted);
}

} // namespace ksw::desktop
