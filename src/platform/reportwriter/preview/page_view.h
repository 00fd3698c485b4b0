// Pages on the screen, one under the other.
#pragma once

#include "platform/reportwriter/paging/pages.h"

#include <QAbstractScrollArea>

namespace ksw::reportwriter {

class PageView : public QAbstractScrollArea {
public:
    enum class Fit { none, width, page };

    /// `on_change` is called when another page or zoom has come to show. The pages must outlive the view.
    PageView(const Pages& pages, std::function<void()> on_change);

    /// From 1.
    int page() const { return page_; }
    void go_to(int page);
    int percent() const { return qRound(zoom_ * 100); }
    /// To the next step of zoom, up or down.
    void zoom(bool in);
    void fit(Fit fit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixels_per_point() const { return zoom_ * logicalDpiY() / inch; }
    QSize sheet_size() const { return (pages_.setup.size() * pixels_per_point()).toSize(); }
    int pitch() const;
    void set_zoom(double zoom);

    const Pages& pages_;
    std::function<void()> on_change_;
    Fit fit_ = Fit::width;
    double zoom_ = 1;
    int page_ = 1;
};

} // namespace ksw::reportwriter
