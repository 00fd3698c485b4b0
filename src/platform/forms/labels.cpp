// Labels and pictures.
#include "platform/forms/labels.h"

#include "platform/forms/form.h"
#include "platform/forms/theme.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace ksw::forms {
namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(Form& form, QWidget& widget, Clicks clicks)
        : QObject(&widget), form_(form), clicks_(std::move(clicks)) {
        widget.installEventFilter(this);
        if (clicks_.click)
            widget.setCursor(Qt::PointingHandCursor);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool twice = event->type() == QEvent::MouseButtonDblClick;
        if ((!twice && event->type() != QEvent::MouseButtonPress) ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        const Action& action = twice ? clicks_.double_click : clicks_.click;
        if (action && static_cast<QWidget*>(watched)->isEnabled()) {
            form_.ui().run([&] {
                if (form_.leave_current())
                    action();
            });
        }
        return true;
    }

private:
    Form& form_;
    Clicks clicks_;
};

void listen(Form& form, QWidget& widget, const Clicks& clicks) {
    if (clicks.click || clicks.double_click)
        new ClickFilter(form, widget, clicks);
}

class ElidedLabel : public QLabel {
public:
    ElidedLabel() { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred); }

    QSize minimumSizeHint() const override { return {40, QLabel::minimumSizeHint().height()}; }

    void paintEvent(QPaintEvent*) override {
        const QRect area = contentsRect().adjusted(margin(), 0, -margin(), 0);
        QPainter(this).drawText(area, static_cast<int>(alignment()),
                                fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
};

QWidget* build_label(Form& form, const LabelOptions& options) {
    QLabel* label = options.elided ? new ElidedLabel : new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(options.wrapped);
    if (options.centered)
        label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(options.bold);
    if (options.pixel_size > 0)
        font.setPixelSize(options.pixel_size);
    label->setFont(font);
    if (options.color.isValid()) {
        QPalette palette;
        palette.setColor(QPalette::Active, QPalette::WindowText, options.color);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, options.color);
        label->setPalette(palette);
    }
    if (options.background.isValid()) {
        paint_background(*label, options.background);
        label->setMargin(3);
    }
    if (options.text.changes())
        form.on_refresh(*label, [label, text = options.text] { label->setText(text()); });
    else
        label->setText(options.text());
    listen(form, *label, options.clicks);
    return label;
}

class PictureView : public QWidget {
public:
    void show_file(const QString& file) {
        // A file can be replaced under the same name.
        const QDateTime written =
            file.isEmpty() || file.startsWith(':') ? QDateTime() : QFileInfo(file).lastModified();
        if (file == file_ && written == written_)
            return;
        file_ = file;
        written_ = written;
        image_ = {};
        if (!is_drawing() && !file.isEmpty()) {
            QImageReader reader(file);
            reader.setAutoTransform(true);
            reader.setDecideFormatFromContent(true);
            image_ = reader.read();
        }
        setAccessibleDescription(file);
        update();
    }

    QSize sizeHint() const override { return minimumSize(); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (is_drawing()) {
            QSvgRenderer drawing(file_);
            drawing.render(&painter, fitted(drawing.defaultSize()));
        } else if (!image_.isNull()) {
            const QRect target = fitted(image_.size());
            painter.drawImage(target, image_.scaled(target.size() * devicePixelRatio(), Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation));
        }
    }

private:
    bool is_drawing() const { return file_.startsWith(':') && file_.endsWith(".svg"); }

    QRect fitted(QSize natural) const {
        QRect target({}, natural.scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        return target;
    }

    QString file_;
    QDateTime written_;
    QImage image_;
};

QWidget* build_picture(Form& form, const PictureOptions& options) {
    auto* view = new PictureView;
    view->setMinimumSize(options.size);
    form.on_refresh(*view, [view, file = options.file] { view->show_file(file()); });
    listen(form, *view, options.clicks);
    return view;
}

} // namespace

Label::Label(Caption text) : Configured({.text = std::move(text)}, build_label) {}

Label heading(Caption text) {
    return label(std::move(text)).bold().size(14).color(colors::accent);
}

Label subheading(Caption text) {
    return label(std::move(text)).bold().color(colors::accent);
}

Label note(Caption text) {
    return label(std::move(text)).wrapped().size(11).color(colors::muted);
}

Picture::Picture(Caption file, QSize size)
    : Configured({.file = std::move(file), .size = size}, build_picture) {}

} // namespace ksw::forms
