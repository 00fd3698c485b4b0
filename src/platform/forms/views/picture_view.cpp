// Drawing a picture file into a widget.
#include "platform/forms/views/picture_view.h"

#include "platform/fields/confined_files.h"

#include "platform/tables/outcome.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace ksw::forms {

void PictureView::show_file(const QString& file) {
    // A file can be replaced under the same name.
    const QDateTime written =
        file.isEmpty() || file.startsWith(':') ? QDateTime() : confined_change_time(Confined(file));
    if (file == file_ && written == written_)
        return;
    file_ = file;
    written_ = written;
    image_ = {};
    if (!is_drawing() && !file.isEmpty()) {
        // Read whole first, as a photo of the data folder must be: a named pipe would hold up Qt's open.
        // Whoever shows a file checks it beforehand, so that a fault is named; here it only leaves no
        // picture.
        QByteArray bytes;
        try {
            bytes = file.startsWith(':') ? read_bounded(file, read_limits::photo())
                                         : read_confined(Confined(file), read_limits::photo());
        } catch (const tables::Error&) {
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        reader.setDecideFormatFromContent(true);
        image_ = reader.read();
    }
    setAccessibleDescription(file);
    update();
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (is_drawing()) {
        QSvgRenderer drawing(file_);
        drawing.render(&painter, scaled(drawing.defaultSize()));
    } else if (!image_.isNull()) {
        const QRect target = scaled(image_.size());
        painter.drawImage(target, image_.scaled(target.size() * devicePixelRatio(), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
    }
}

QRect PictureView::scaled(QSize natural) const {
    QRect target({}, natural.scaled(size(), scaling_));
    target.moveCenter(rect().center());
    return target;
}

} // namespace ksw::forms
