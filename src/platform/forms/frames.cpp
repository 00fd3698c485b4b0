// The items of layout.h that wrap one other item or stand between items.
#include "platform/forms/layout.h"
#include "platform/forms/screen.h"
#include "platform/forms/theme.h"
#include "platform/forms/views/picture_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>

namespace ksw::forms {
namespace {

QGridLayout* fill(QWidget& outer, QWidget* inner, int margin) {
    auto* layout = new QGridLayout(&outer);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(inner, 0, 0);
    return layout;
}

} // namespace

Element spacer() {
    return Element([](Form&) { return new QWidget; }).stretch();
}

Element gap(int pixels) {
    return Element([pixels](Form&) {
        auto* widget = new QWidget;
        widget->setFixedSize(pixels, pixels);
        return widget;
    });
}

Element separator() {
    return Element([](Form&) {
        auto* line = new QWidget;
        line->setFixedHeight(1);
        paint_background(*line, colors::rule);
        return line;
    });
}

Element group(QString title, Item content) {
    return Element([title = std::move(title), content = std::move(content)](Form& form) {
        auto* box = new QGroupBox(QString(title).replace('&', "&&"));
        fill(*box, content.build(form), 5);
        return box;
    });
}

Element panel(Item content, QColor color) {
    return Element([content = std::move(content), color](Form& form) {
        auto* frame = new QFrame;
        frame->setFrameShape(QFrame::StyledPanel);
        paint_background(*frame, color.isValid() ? color : colors::page);
        // A floating panel must not let clicks through to what lies under it.
        frame->setAttribute(Qt::WA_NoMousePropagation);
        fill(*frame, content.build(form), 6);
        return frame;
    });
}

Element backdrop(QString file, Item content) {
    return Element([file = std::move(file), content = std::move(content)](Form& form) {
        auto* area = new PictureView(Qt::KeepAspectRatioByExpanding);
        area->show_file(file);
        fill(*area, content.build(form), 0);
        return area;
    });
}

Element marked(Item content, Condition condition, QColor color, QString marker_name) {
    return Element([=, content = std::move(content)](Form& form) {
        auto* outer = new QWidget;
        auto* band = new QWidget;
        band->setObjectName(marker_name);
        band->setProperty(property::may_overlap, true);
        paint_background(*band, color);
        auto* inner = new QWidget;
        fill(*inner, content.build(form), 3);
        fill(*outer, band, 0)->addWidget(inner, 0, 0);
        outer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        form.show_when(*band, condition);
        return outer;
    });
}

Element overlay(Item base, Item top, Qt::Alignment where) {
    return Element([base = std::move(base), top = std::move(top), where](Form& form) {
        auto* outer = new QWidget;
        QGridLayout* layout = fill(*outer, base.build(form), 0);
        QWidget* floating = top.build(form);
        floating->setProperty(property::may_overlap, true);
        layout->addWidget(floating, 0, 0, where);
        return outer;
    });
}

Element scrolling(Item content) {
    return Element([content = std::move(content)](Form& form) {
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setWidgetResizable(true);
        area->setWidget(content.build(form));
        return area;
    });
}

Element sized(Item content, int width, int height) {
    return Element([content = std::move(content), width, height](Form& form) {
        QWidget* widget = content.build(form);
        widget->setMinimumSize(QSize(width, height).expandedTo(widget->minimumSize()));
        return widget;
    });
}

Element within(Scope scope, Item content) {
    return Element([scope = std::move(scope), content = std::move(content)](Form& form) {
        return form.build_in(scope, content);
    });
}

Element updating(Action update, Item content) {
    return Element([update = std::move(update), content = std::move(content)](Form& form) {
        auto* outer = new QWidget;
        fill(*outer, content.build(form), 0);
        form.on_refresh(*outer, update);
        return outer;
    });
}

} // namespace ksw::forms
