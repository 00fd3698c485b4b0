// Scrolling, zooming and painting the preview.
#include "platform/reportwriter/preview/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace ksw::reportwriter {
namespace {

// Shows the sheets in one column on a scroll area and keeps the current page and zoom in step with
// the scroll bars. Zoom changes go through `set_zoom`, which recomputes the bars' ranges and
// restores the place; moving a bar leads to `scrollContentsBy`, which works out the page.
// `paintEvent` then draws the sheets in sight from the bars' values and the zoom alone.
constexpr int gap = 12;
constexpr QColor desk{0x8A, 0x93, 0x9F};
constexpr std::array zoom_steps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

} // namespace

PageView::PageView(const Pages& pages, std::function<void()> on_change)
    : pages_(pages), on_change_(std::move(on_change)) {
    // A bar that came and went would change the width that the zoom is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(3 * gap);
    horizontalScrollBar()->setSingleStep(3 * gap);
}

int PageView::pitch() const {
    return sheet_size().height() + gap;
}

// Any number may be asked for, as it is clamped, but there must be at least one page.
void PageView::go_to(int page) {
    page = std::clamp(page, 1, pages_.count());
    verticalScrollBar()->setValue((page - 1) * pitch());
    page_ = page; // The last pages may all show at once, without any scrolling.
    on_change_();
}

void PageView::zoom(bool in) {
    constexpr double noticeably = 1.02;
    // The margin skips a step too close to be seen: from 1.24, zooming in gives 1.5, not 1.25.
    // Each search leaves out one end of the steps, so its result is a valid step even at the
    // smallest or largest zoom.
    const auto* larger = std::upper_bound(zoom_steps.begin(), zoom_steps.end() - 1, zoom_ * noticeably);
    const auto* not_smaller = std::lower_bound(zoom_steps.begin() + 1, zoom_steps.end(), zoom_ / noticeably);
    // Otherwise the next resize would fit the sheet again and undo the step.
    fit_ = Fit::none;
    set_zoom(in ? *larger : *(not_smaller - 1));
}

void PageView::fit(Fit fit) {
    fit_ = fit;
    const QSizeF room = viewport()->size() - QSize(2 * gap + 1, 2 * gap + 1);
    const QSizeF sheet = pages_.setup.size() * logicalDpiY() / inch;
    const double by_width = room.width() / sheet.width();
    set_zoom(fit == Fit::none    ? zoom_
             : fit == Fit::width ? by_width
                                 : std::min(by_width, room.height() / sheet.height()));
}

void PageView::set_zoom(double zoom) {
    // Measured in sheets before the zoom changes: 1250 at a pitch of 500 is 2.5, which is 2500 at
    // a pitch of 1000. The ranges must be set before the value, or the old range would cut it off.
    const double place = static_cast<double>(verticalScrollBar()->value()) / pitch();
    zoom_ = std::clamp(zoom, zoom_steps.front(), zoom_steps.back());
    const QSize room = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, sheet_size().width() + 2 * gap - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setRange(0, std::max(0, pages_.count() * pitch() + gap - room.height()));
    verticalScrollBar()->setPageStep(room.height());
    verticalScrollBar()->setValue(qRound(place * pitch()));
    viewport()->update();
    on_change_();
}

void PageView::scrollContentsBy(int /*dx*/, int dy) {
    viewport()->update();
    if (dy == 0)
        return;
    // The page is the one at the middle of the window, or half a pitch down if that is less. With
    // a pitch of 1000, a window 600 high and a value of 750, this is 1050, on page 2.
    const int looked_at = verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2;
    const int page = std::min(looked_at / pitch() + 1, pages_.count());
    if (std::exchange(page_, page) != page)
        on_change_();
}

void PageView::resizeEvent(QResizeEvent* /*event*/) {
    // With `Fit::none` the zoom stays and just the ranges are renewed.
    fit(fit_);
}

void PageView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
        go_to(event->key() == Qt::Key_Home ? 1 : pages_.count());
    else if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)
        zoom(event->key() == Qt::Key_Plus);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->angleDelta().y() != 0)
        zoom(event->angleDelta().y() > 0);
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), desk);
    const int left =
        std::max(gap, (viewport()->width() - sheet_size().width()) / 2) - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    // Sheet `index` ends at `(index + 1) * pitch()`, so those before the first one here lie above
    // the window.
    for (int index = scrolled / pitch(); index < pages_.count(); ++index) {
        const QRect sheet({left, gap + index * pitch() - scrolled}, sheet_size());
        if (sheet.top() > viewport()->height())
            break;
        painter.fillRect(sheet.translated(2, 2), desk.darker());
        painter.fillRect(sheet, Qt::white);
        // The clip and the scale to points hold for one sheet; the next is placed in pixels again.
        painter.save();
        painter.setClipRect(sheet);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(sheet.topLeft());
        painter.scale(pixels_per_point(), pixels_per_point());
        pages_.pages[static_cast<std::size_t>(index)].paint(painter);
        painter.restore();
    }
}

} // namespace ksw::reportwriter
