// A picture file, drawn at its own proportions into whatever area it is given.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QWidget>

namespace ksw::forms {

class PictureView : public QWidget {
public:
    /// `Qt::KeepAspectRatio` shows the whole picture; `Qt::KeepAspectRatioByExpanding` covers the area and
    /// crops the edges, as a picture behind other items does.
    explicit PictureView(Qt::AspectRatioMode scaling = Qt::KeepAspectRatio) : scaling_(scaling) {}

    /// A built-in drawing (":/....svg") or a picture file; an empty or unreadable file leaves the area plain.
    /// The same file name is read again once the file has been written since.
    void show_file(const QString& file);

    /// With items laid over it, the picture takes the room that they ask for.
    QSize sizeHint() const override { return layout() ? QWidget::sizeHint() : minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool is_drawing() const { return file_.startsWith(':') && file_.endsWith(".svg"); }
    QRect scaled(QSize natural) const;

    Qt::AspectRatioMode scaling_;
    QString file_;
    QDateTime written_;
    QImage image_;
};

} // namespace ksw::forms
