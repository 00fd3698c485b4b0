// Making a picture file fit for keeping.
#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace ksw::desktop {

struct FittedPicture {
    QByteArray bytes;
    /// Without the dot: the file's own where that still names the format.
    QString extension;
    bool reduced = false;
};

/// A picture larger than `bounds` is turned upright, as the camera meant it, and scaled down with its
/// proportions kept; a smaller one stays byte for byte. Nothing for a file that is no readable picture.
std::optional<FittedPicture> fit_picture(const QString& file, QSize bounds);
/// Whether the file begins as a picture of a known format does.
bool is_picture(const QString& file);
/// For a file picker.
QString picture_filter();

} // namespace ksw::desktop
