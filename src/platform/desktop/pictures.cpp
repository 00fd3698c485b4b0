// Reading and scaling with Qt's image classes. The content decides the format, never the name.
#include "platform/desktop/pictures.h"

#include "platform/fields/confined_files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace ksw::desktop {
namespace {

constexpr int jpeg_quality = 88;
/// Qt refuses to decode more than 128 MB, which a phone's photo or a fine scan exceeds.
constexpr int longest_decoded_side = 5000;

QString extension_for(const QString& file, const QByteArray& format) {
    const QString own = QFileInfo(file).suffix();
    const QString usual = format == "jpeg" ? "jpg" : QString::fromLatin1(format);
    return own.toLower() == usual || own.toLower() == format ? own : usual;
}

} // namespace

QImage read_upright(QImageReader& reader) {
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (reader.format() == "jpeg" && std::max(size.width(), size.height()) > longest_decoded_side)
        reader.setScaledSize(size.scaled(longest_decoded_side, longest_decoded_side, Qt::KeepAspectRatio));
    return reader.read();
}

std::optional<FittedPicture> fit_picture(const QString& file, QSize bounds) {
    // One that leads nowhere is not there either.
    if (const auto entry = look_confined_if_reachable(Confined(file));
        !entry || (entry->kind == ConfinedEntry::Kind::link && !entry->leads_to))
        return std::nullopt;
    // Read whole first: a named pipe would hold up Qt's open, and a huge file fill the memory.
    QByteArray whole = read_bounded(file, read_limits::photo());
    QBuffer source(&whole);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    reader.setDecideFormatFromContent(true);
    QByteArray format = reader.format();
    const QImage image = read_upright(reader);
    if (image.isNull())
        return std::nullopt;

    if (image.width() <= bounds.width() && image.height() <= bounds.height()) {
        return FittedPicture{whole, extension_for(file, format)};
    }

    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    const QSize size = image.size().scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1});
    QBuffer scaled;
    if (!image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
             .save(&scaled, format.constData(), format == "jpeg" ? jpeg_quality : -1))
        return std::nullopt;
    return FittedPicture{scaled.data(), extension_for(file, format), true};
}

bool is_picture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.canRead();
}

QString picture_filter() {
    return "Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)";
}

} // namespace ksw::desktop
