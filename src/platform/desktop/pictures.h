// Making a picture file fit for keeping.
#pragma once

#include <QImage>

#include <optional>

class QImageReader;

namespace ksw::desktop {

struct FittedPicture {
    QByteArray bytes;
    /// Without the dot: the file's own where that still names the format.
    QString extension;
    bool reduced = false;
};

/// Turned as the camera meant it. A photo too large to hold in memory comes reduced.
QImage read_upright(QImageReader& reader);

/// A picture larger than `bounds` is turned upright, as the camera meant it, and scaled down with its
/// proportions kept; a smaller one stays byte for byte. Nothing for a file that is missing or no readable
/// picture; one that is no regular file, or larger than a photo can be, is refused, naming it.
std::optional<FittedPicture> fit_picture(const QString& file, QSize bounds);
/// Whether the bytes, read whole beforehand, begin as a picture of a known format does.
bool is_picture(const QByteArray& bytes);
/// For a file picker.
QString picture_filter();

} // namespace ksw::desktop
