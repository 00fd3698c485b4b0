// Style sheets are kept to these shapes; every other control has the theme's look.
#include "mainscreen/view/look.h"

#include "platform/forms/kit.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPainter>

namespace ksw {

using namespace forms;

namespace {

// Builds the main screen's special shapes as Elements, which are recipes: most of the functions
// here only store a lambda, and the widgets come into being when a form calls build. The rail, the
// banner strip and the floating panel all go through framed, which puts the content into a styled
// QFrame. The remaining shapes build an existing box, label or column first and then adjust the
// widget that comes back. The shade alone is a widget class of its own, made at once as a child of
// the screen.
constexpr auto rail_style = R"(
    .QFrame { background: #1f3f64; border-radius: 5px; }
    QLabel, QPushButton { color: #f2f6fb; font-size: 11px; }
    QPushButton { text-align: left; padding: 0 0 0 4px; }
    QPushButton, QToolButton { border: 1px solid transparent; border-radius: 5px; outline: none; }
    QPushButton:hover, QToolButton:hover { background: #3b6496; border-color: #6f94c0; }
    QPushButton:pressed, QToolButton:pressed { background: #162e4a; }
    QLabel:disabled, QPushButton:disabled { color: #7189a6; })";

constexpr auto floating_style = R"(
    .QFrame { background: white; border: 2px solid #244a75; border-radius: 6px; }
    QPushButton { border: 1px solid #b4becb; border-radius: 5px; background: #f4f7fb; outline: none; }
    QPushButton:hover { background: #d8e6f7; border-color: #2f6db5; })";

// The content is moved into the lambda, but the style is kept as a bare pointer, so it must
// outlive the Element. The string literals passed in here do.
Element framed(Item content, const char* style, int margin) {
    return Element([content = std::move(content), style, margin](Form& form) {
        auto* frame = new QFrame;
        // The selector .QFrame matches only widgets whose class is exactly QFrame. Labels derive
        // from QFrame, and a plain QFrame selector would give each of them the panel's background
        // and border too.
        frame->setStyleSheet(style);
        // A floating panel must not let clicks through to what lies under it.
        frame->setAttribute(Qt::WA_NoMousePropagation);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(margin, margin, margin, margin);
        // Adding the widget to the layout makes it a child of the frame, so the frame owns the
        // content and deletes it with itself.
        layout->addWidget(content.build(form));
        return frame;
    });
}

// Lies over its parent as a half-transparent sheet. It takes the parent's size and the top place
// among its siblings at the moment of showing, so whatever has to stay bright above it must be
// raised after it.
class Shade : public QWidget {
public:
    explicit Shade(QWidget& screen) : QWidget(&screen) {
        setObjectName("Image10");
        setProperty(property::may_overlap, true);
        // An explicit hide keeps the shade away when the screen is shown; otherwise Qt shows child
        // widgets along with their parent.
        hide();
    }

protected:
    void showEvent(QShowEvent*) override {
        setGeometry(parentWidget()->rect());
        raise();
    }
    // The alpha of 90 out of 255 covers about 35 percent, so the screen stays readable underneath.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x16, 0x22, 0x33, 90)); }
};

} // namespace

Element rail(Item content) {
    return framed(std::move(content), rail_style, 3);
}

Element rail_rule() {
    return Element([](Form&) {
        auto* rule = new QWidget;
        rule->setFixedHeight(3);
        rule->setStyleSheet("background: #3b5d86; margin: 1px 4px;");
        return rule;
    });
}

Element bar(Item content) {
    return framed(std::move(content), ".QFrame { background: white; border-radius: 5px; }", 3);
}

Element emphasized(Item box, Condition red) {
    return Element([box = std::move(box), red = std::move(red)](Form& form) {
        QWidget* widget = box.build(form);
        // The condition is asked again at each refresh, so the colour follows the data without the
        // box being rebuilt.
        form.on_refresh(*widget, [widget, red] {
            const QString style =
                QString("QLineEdit { font: bold 13px; border: none; background: white; color: %1; }")
                    .arg(red() ? "red" : "black");
            // Setting a style sheet makes Qt work out the widget's look again even if the text is
            // the same, so it is set only when the colour has changed.
            if (style != widget->styleSheet())
                widget->setStyleSheet(style);
        });
        // Lifts any width limit that building the box has set; with it in place, the Expanding
        // policy below could not fill the row.
        widget->setMaximumWidth(QWIDGETSIZE_MAX);
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return widget;
    });
}

Element stacked(Items items) {
    return Element([column = Column(std::move(items))](Form& form) {
        QWidget* widget = column.build(form);
        widget->layout()->setSpacing(2);
        return widget;
    });
}

Element badge(Label text, QColor color) {
    return Element([text = text.bold().centered(), color](Form& form) {
        QWidget* widget = text.build(form);
        widget->setStyleSheet("QLabel { color: white; border-radius: 8px; padding: 2px 7px; background: " +
                              color.name() + "; }");
        // One that wraps takes the width that there is, so that its coming moves nothing else.
        if (QSizePolicy policy = widget->sizePolicy(); policy.hasHeightForWidth()) {
            // With Ignored, the layout disregards the label's own preferred width. Labels without
            // height-for-width skip this and keep their natural width.
            policy.setHorizontalPolicy(QSizePolicy::Ignored);
            widget->setSizePolicy(policy);
        }
        return widget;
    });
}

Element floating(Item content) {
    return framed(std::move(content), floating_style, 10);
}

// Picture and caption each get the same action, so a click on either does the same. The captures
// are copies, since the lambda runs after the arguments are gone.
Element link(const QString& picture_name, const QString& caption, const Action& action) {
    return Element([=](Form& form) {
        QWidget* line = Line{picture(":/pictures/" + picture_name + ".svg", {14, 14}).on_click(action),
                             label(caption).color(colors::accent).on_click(action)}
                            .build(form);
        // A caption that begins with blanks has its gap already.
        line->layout()->setSpacing(caption.startsWith(' ') ? 0 : 3);
        return line;
    });
}

Element close_link(const Action& action) {
    return Line{spacer(), link("close", "Close This Panel", action)};
}

// The lines are taken by value because a spacer and the picture go in before them and a stretching
// spacer after them. The two spacers share the height left over.
Item title_page(Items lines) {
    lines.insert(lines.begin(), {spacer(), picture(":/pictures/title_page.svg", {420, 170})});
    lines.push_back(spacer().stretch(3));
    return Column(std::move(lines));
}

// The screen owns the shade as its Qt parent, so the reference holds as long as the screen lives
// and the caller must not delete it.
QWidget& make_shade(QWidget& screen) {
    return *new Shade(screen);
}

} // namespace ksw
