// A tab bar that asks before it turns the page, over a stack of pages.
#include "platform/forms/tabs.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/theme.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>

namespace ksw::forms {
namespace {

class TabBar : public QTabBar {
public:
    // Without a marker colour the front tab takes the colour that `build_tabs` gives the pages, so
    // the two look joined.
    explicit TabBar(QColor marker) : marker_(marker.isValid() ? marker : colors::page) {
        setExpanding(false);
        setDrawBase(false);
        setUsesScrollButtons(false);
    }

protected:
    QSize tabSizeHint(int index) const override {
        // A caption 60 pixels wide gives a tab of 82; one of 6 would give 28 and is raised to 32.
        return {std::max(fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).width() + 22, 32),
                fontMetrics().height() + 8};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index) - QSize(8, 0); }
    // QTabBar turns the page on a wheel movement. That would bypass `choose`, and with it the
    // question to the form.
    void wheelEvent(QWheelEvent*) override {}

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int index = 0; index < count(); ++index) {
            const bool in_front = index == currentIndex();
            // The front tab starts two pixels higher than the others. The bottom edge lies 4
            // pixels below the tab's own area, which hides the lower rounded corners; the
            // caption's rectangle takes those 4 pixels off again.
            const QRectF tab = QRectF(tabRect(index)).adjusted(0.5, in_front ? 0.5 : 2.5, -1.5, 4);
            painter.setPen(in_front && hasFocus() ? palette().highlight().color() : colors::rule);
            painter.setBrush(in_front ? marker_ : colors::window.darker(106));
            painter.drawRoundedRect(tab, 3, 3);
            const bool enabled = isEnabled() && isTabEnabled(index);
            painter.setPen(
                palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            painter.drawText(tab.adjusted(0, 0, 0, -4), Qt::AlignCenter | Qt::TextShowMnemonic,
                             tabText(index));
        }
    }

private:
    QColor marker_;
};

// The caller's number, counted from 1, decides which page is in front. `choose` only writes that
// number, and `update` brings the bar and the pages into line with it.
class TabsControl : public Control {
public:
    TabsControl(Form& form, TabBar& bar, QStackedWidget& pages, TabsOptions options)
        : Control(form, bar), bar_(bar), pages_(pages), options_(std::move(options)) {}

    void update() {
        for (int index = 0; index < bar_.count(); ++index) {
            const Condition& enabled = options_.tabs[index].enabled;
            if (const bool wanted = !enabled || enabled(); wanted != bar_.isTabEnabled(index))
                bar_.setTabEnabled(index, wanted);
        }
        // Needs at least one tab. With three tabs, a number of 5 shows the third and 0 shows the
        // first.
        const int index = std::clamp(*options_.current, 1, bar_.count()) - 1;
        // Set even if the page stays the same, since QTabBar moves to another tab when its current
        // one is disabled above.
        bar_.setCurrentIndex(index);
        if (index == shown_)
            return;
        // Stored before the callbacks run, so an `update` that one of them causes finds the page
        // already shown and does not call them again. The initial -1 means that there is no page
        // to hide yet.
        const int before = std::exchange(shown_, index);
        if (before >= 0 && options_.tabs[before].on_hide)
            options_.tabs[before].on_hide();
        pages_.setCurrentIndex(index);
        if (options_.tabs[index].on_show)
            options_.tabs[index].on_show();
    }

protected:
    bool handle_key(QKeyEvent& event) override {
        if (event.key() != Qt::Key_Left && event.key() != Qt::Key_Right)
            return false;
        const int step = event.key() == Qt::Key_Right ? 1 : -1;
        // Disabled tabs are stepped over: on the second of four tabs, with the third disabled,
        // Right chooses the fourth. Past either end the index belongs to no tab, and `choose`
        // ignores it, but the key still counts as handled.
        int index = shown_ + step;
        while (index >= 0 && index < bar_.count() && !bar_.isTabEnabled(index))
            index += step;
        choose(index);
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return Control::eventFilter(watched, event);
        // A press beside the tabs gives -1, which `choose` turns down. Returning true keeps the
        // press from QTabBar, which would otherwise change the tab unasked. The second of two
        // quick presses arrives as a double click, hence both types.
        choose(bar_.tabAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return true;
    }

private:
    // If the form refuses to enter this control, the number stays and so does the page. The number
    // is written before the callbacks, so they already see the new tab; the one for the whole bar
    // runs before the tab's own.
    void choose(int index) {
        if (!bar_.isTabEnabled(index) || !form().enter(*this, Qt::MouseFocusReason))
            return;
        form().ui().run([&] {
            *options_.current = index + 1;
            if (options_.on_click)
                options_.on_click();
            if (options_.tabs[index].on_click)
                options_.tabs[index].on_click();
        });
    }

    TabBar& bar_;
    QStackedWidget& pages_;
    TabsOptions options_;
    int shown_ = -1;
};

QWidget* build_tabs(Form& form, const TabsOptions& options) {
    auto* outer = new QWidget;
    auto* bar = new TabBar(options.marker);
    auto* pages = new QStackedWidget;
    bar->setAccessibleName("Pages");
    pages->setFrameShape(QFrame::StyledPanel);
    paint_background(*pages, colors::page);
    auto* control = new TabsControl(form, *bar, *pages, options);
    // Each turn adds one tab and one page, so both have the same index, as `update` requires.
    for (const Tab& tab : options.tabs) {
        bar->setTabToolTip(bar->addTab(tab.caption), tab.tip);
        auto* page = new QWidget;
        auto* margins = new QVBoxLayout(page);
        margins->setContentsMargins(options.margin, options.margin, options.margin, options.margin);
        margins->addWidget(tab.page.build(form));
        pages->addWidget(page);
    }
    auto* layout = new QVBoxLayout(outer);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(pages, 1);
    outer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    form.on_refresh(*outer, [control] { control->update(); });
    return outer;
}

} // namespace

// The address of `current` is kept, so the number must outlive the tabs.
Tabs::Tabs(int& current, std::vector<Tab> tabs) : Configured({&current, std::move(tabs)}, build_tabs) {}

} // namespace ksw::forms
