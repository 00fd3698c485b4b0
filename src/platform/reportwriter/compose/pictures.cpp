// Reading pictures, each one once for a document.
#include "platform/reportwriter/compose/pictures.h"

#include "platform/desktop/pictures.h"
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/files.h"

#include <QBuffer>
#include <QImageReader>

namespace ksw::reportwriter {
namespace {

constexpr double dots_per_point = 250 / inch;
constexpr int longest_side = 3000;
constexpr qsizetype most_picture_bytes = 2'000'000'000;

/// A drawing can name other files to include, so only the program's own drawings are trusted.
QImage read_image(QImageReader& reader, QSizeF box, bool trusted) {
    const bool is_drawing = reader.format().startsWith("svg");
    if (is_drawing && !trusted)
        return {};
    const QSize most = (box * dots_per_point).toSize().boundedTo({longest_side, longest_side});
    if (is_drawing)
        reader.setScaledSize(reader.size().scaled(most, Qt::KeepAspectRatio));
    const QImage image = desktop::read_upright(reader);
    // A black-and-white scan is small as it is, and would only blur.
    if (image.depth() == 1 || (image.width() <= most.width() && image.height() <= most.height()))
        return image;
    return image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

class PictureLoader {
public:
    PictureLoader(const Document& document, const PictureSource& source, const Progress& progress)
        : name_(document.name), area_(document.page.text_area().size()), source_(source),
          progress_(progress) {}

    void load(Blocks& blocks) {
        for (Block& block : blocks)
            for_each_paragraph(block, [this](Paragraph& paragraph) {
                if (paragraph.format.picture.isValid())
                    load(paragraph);
            });
    }

private:
    void load(Paragraph& paragraph) {
        Format& format = paragraph.format;
        const QString name = paragraph.text().trimmed();
        const QSizeF box = std::exchange(format.picture, {}).boundedTo(area_);
        paragraph.spans.clear();
        paragraph.image = name.isEmpty() ? QImage() : image(name, box);
        if (!paragraph.image.isNull())
            format.picture = QSizeF(paragraph.image.size()).scaled(box, Qt::KeepAspectRatio);
        else if (!name.isEmpty() && !format.optional)
            paragraph.spans = {
                {.text = "[Picture not available: " + name + ']', .letters = {.size = 9, .italic = true}}};
    }

    const QImage& image(const QString& name, QSizeF box) {
        const auto [place, is_new] = images_.try_emplace({name, box.width(), box.height()});
        if (is_new) {
            advance(progress_, 0, 0);
            place->second = source_.read(name, box);
            bytes_ += place->second.sizeInBytes();
            if (bytes_ > most_picture_bytes)
                throw Error(QString("Layout %1 has too many pictures for one report.").arg(name_));
        }
        return place->second;
    }

    QString name_;
    QSizeF area_;
    const PictureSource& source_;
    const Progress& progress_;
    std::map<std::tuple<QString, double, double>, QImage> images_;
    qsizetype bytes_ = 0;
};

} // namespace

QImage picture_from(const QByteArray& file, QSizeF box) {
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer);
    return read_image(reader, box, false);
}

QImage PictureSource::read(const QString& name, QSizeF box) const {
    if (const auto own = own_.find(name); own != own_.end())
        return picture_from(own->second, box);
    const bool shipped = name.startsWith(":/");
    const QString path = shipped ? name : find_file(folder_, name);
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(!shipped);
    return read_image(reader, box, shipped);
}

void load_pictures(Document& document, const PictureSource& source, const Progress& progress) {
    PictureLoader loader(document, source, progress);
    for (Blocks* blocks : {&document.header.first, &document.header.later, &document.body,
                           &document.footer.first, &document.footer.later})
        loader.load(*blocks);
}

} // namespace ksw::reportwriter
