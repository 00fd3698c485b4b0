// Text and pictures that are only shown. Text is never taken for markup.
#pragma once

#include "platform/forms/item.h"

#include <QColor>
#include <QImage>

namespace ksw::forms {

/// A fixed text, or a function that gives the text at each refresh.
class Caption {
public:
    Caption() = default;
    Caption(const char* text) : fixed_(QString::fromUtf8(text)) {}
    Caption(QString text) : fixed_(std::move(text)) {}
    template <class F, class = std::enable_if_t<std::is_invocable_v<const F&> && !std::is_same_v<F, Caption>>>
    Caption(F source) : source_(std::move(source)) {}

    bool changes() const { return source_ != nullptr; }
    QString operator()() const { return source_ ? source_() : fixed_; }

private:
    QString fixed_;
    std::function<QString()> source_;
};

/// What a label or a picture does when it is clicked. Like a button, it first leaves the current box.
struct Clicks {
    Action click, double_click;
};

struct LabelOptions {
    Caption text;
    bool bold = false, wrapped = false, centered = false, elided = false;
    int pixel_size = 0;
    QColor color, background;
    Clicks clicks;
};

class Label : public Configured<Label, LabelOptions> {
public:
    explicit Label(Caption text);

    Label& bold() { return with(&LabelOptions::bold, true); }
    Label& wrapped() { return with(&LabelOptions::wrapped, true); }
    Label& centered() { return with(&LabelOptions::centered, true); }
    /// For data of any length, such as a path: it gives way instead of widening the window.
    Label& elided() { return with(&LabelOptions::elided, true); }
    /// In pixels; ordinary text has 12.
    Label& size(int pixels) { return with(&LabelOptions::pixel_size, pixels); }
    Label& color(QColor color) { return with(&LabelOptions::color, color); }
    Label& background(QColor color) { return with(&LabelOptions::background, color); }
    Label& on_click(Action action) { return options_->clicks.click = std::move(action), *this; }
    Label& on_double_click(Action action) { return options_->clicks.double_click = std::move(action), *this; }
};

inline Label label(Caption text) {
    return Label(std::move(text));
}
/// The title of a page or a section.
Label heading(Caption text);
/// The title of a list, or the number of a step.
Label subheading(Caption text);
/// A quiet, wrapped explanation.
Label note(Caption text);

struct PictureOptions {
    Caption file;
    QSize size;
    Clicks clicks;
};

class Picture : public Configured<Picture, PictureOptions> {
public:
    Picture(Caption file, QSize size);

    Picture& on_click(Action action) { return options_->clicks.click = std::move(action), *this; }
};

/// A picture file, or ":/pictures/name.svg", fitted into at least that size; `stretch` lets it grow. An
/// empty name or an unreadable file leaves the place empty.
inline Picture picture(Caption file, QSize size) {
    return {std::move(file), size};
}

} // namespace ksw::forms
