// Finds and reads the pictures that a layout names.
#pragma once

#include "platform/reportwriter/compose/document.h"

namespace ksw::reportwriter {

/// With no more detail than a printer shows in `box`. Null when the bytes are not a picture.
QImage picture_from(const QByteArray& file, QSizeF box);

/// Pictures come from the layout's companion, from the program or from under the folder; from nowhere else.
class PictureSource {
public:
    PictureSource(const Layout& layout, QString folder) : own_(layout.pictures), folder_(std::move(folder)) {}

    /// Null when it is missing or unreadable.
    QImage read(const QString& name, QSizeF box) const;

private:
    const std::map<QString, QByteArray>& own_;
    QString folder_;
};

/// Gives each picture paragraph its image and size, or a note in place of a picture that is missing.
void load_pictures(Document& document, const PictureSource& source, const Progress& progress);

} // namespace ksw::reportwriter
