// Labels and pictures.
#include "platform/forms/labels.h"

#include "platform/forms/form.h"
#include "platform/forms/theme.h"
#include "platform/forms/views/picture_view.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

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
