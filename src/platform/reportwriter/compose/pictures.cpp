// Reading pictures, each one once for a document.
#include "platform/reportwriter/compose/pictures.h"

#include "platform/desktop/pictures.h"
#include "platform/reportwriter/error.h"
#include "platform/reportwriter/files.h"
#include "platform/tables/outcome.h"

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

    /// An optional picture that is missing takes its paragraph along; a cell keeps one paragraph. The
    /// `places` count blocks, and still count the same ones afterwards.
    void load(Blocks& blocks, const std::vector<std::size_t*>& places = {}) {
        Blocks kept;
        std::vector<std::size_t> kept_before(blocks.size() + 1, 0);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            kept_before[i] = kept.size();
            if (keeps(blocks[i]))
                kept.push_back(std::move(blocks[i]));
        }
        kept_before.back() = kept.size();
        for (std::size_t* place : places)
            *place = kept_before.at(*place);
        blocks = std::move(kept);
    }

private:
    bool keeps(Block& block) {
        if (auto* row = std::get_if<TableRow>(&block))
            for (Cell& cell : row->cells) {
                std::erase_if(cell.paragraphs, [this](Paragraph& paragraph) { return !load(paragraph); });
                if (cell.paragraphs.empty())
                    cell.paragraphs.emplace_back();
            }
        auto* paragraph = std::get_if<Paragraph>(&block);
        return !paragraph || load(*paragraph);
    }

    /// False when the paragraph is to be left out.
    bool load(Paragraph& paragraph) {
        if (!paragraph.format.picture.isValid())
            return true;
        Format& format = paragraph.format;
        const QString name = paragraph.text().trimmed();
        const QSizeF box = std::exchange(format.picture, {}).boundedTo(area_);
        paragraph.spans.clear();
        paragraph.image = name.isEmpty() ? QImage() : image(name, box);
        if (!paragraph.image.isNull())
            format.picture = QSizeF(paragraph.image.size()).scaled(box, Qt::KeepAspectRatio);
        else if (format.optional)
            return false;
        else if (!name.isEmpty())
            paragraph.spans = {
                {.text = "[Picture not available: " + name + ']', .letters = {.size = 9, .italic = true}}};
        return true;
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
    // Read whole first: a named pipe in a picture's place would hold up Qt's open, and a huge file fill the
    // memory. Such a picture is missing, as a damaged one is.
    QByteArray bytes;
    try {
        bytes = shipped ? read_bounded(path, read_limits::photo())
                        : read_confined({path, folder_, "the layouts' folder"}, read_limits::photo());
    } catch (const tables::Error&) {
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(!shipped);
    return read_image(reader, box, shipped);
}

void load_pictures(Document& document, const PictureSource& source, const Progress& progress) {
    PictureLoader loader(document, source, progress);
    for (Blocks* blocks :
         {&document.header.first, &document.header.later, &document.footer.first, &document.footer.later})
        loader.load(*blocks);
    loader.load(document.body, {&document.heads_begin, &document.heads_end, &document.rows_end});
}

} // namespace ksw::reportwriter
