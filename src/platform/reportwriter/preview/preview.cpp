// The preview's buttons and window.
#include "platform/reportwriter/preview/preview.h"

#include "platform/forms/kit.h"
#include "platform/reportwriter/preview/page_view.h"

#include <QApplication>
#include <QScreen>

namespace ksw::reportwriter {

using namespace forms;

// Builds the column of the page view and its line of buttons, all sharing one pointer to the view,
// which is filled when the form makes the view. Buttons act on the view, the view reports each
// change back, and the form then refreshes captions and conditions. The steps of `pages.count()`
// for the first and last page overshoot on purpose and rely on `go_to` to clamp them: from page 3
// of 10 they ask for -7 and 13, and reach 1 and 10.
Item preview(const Pages& pages, const Item& last) {
    const auto place = std::make_shared<QPointer<PageView>>();
    // Follows the pointer unchecked, so it may be called only while the view exists.
    const auto view = [place]() -> PageView& { return **place; };
    const auto turn = [view](const char* caption, const char* tip, int by, const Condition& possible) {
        return button(caption, [view, by] { view().go_to(view().page() + by); })
            .tip(tip)
            .called(tip)
            .compact()
            .enabled_when(possible);
    };
    const Condition after_first = [view] { return view().page() > 1; };
    const Condition before_last = [view, &pages] { return view().page() < pages.count(); };
    const auto position = [place, &pages] {
        return QString("Page %1 of %2").arg(*place ? (*place)->page() : 1).arg(pages.count());
    };
    const auto sheets = custom([place, &pages](Form& form) {
        *place = new PageView(pages, [&form] {
            // Queued, because the view reports from the middle of scrolling, when `go_to` may not
            // have set its page yet. The refresh runs later, on settled values, and is dropped if
            // the form is gone.
            QMetaObject::invokeMethod(
                &form, [&form] { form.refresh(); }, Qt::QueuedConnection);
        });
        return place->data();
    });

    // The pages come first, so that they have the focus and the keys scroll them.
    return forms::Column{
        Element(sheets).named("pages").called("Pages").stretch(),
        forms::Line{turn("&First", "First page", -pages.count(), after_first),
                    turn("&Previous", "Previous page", -1, after_first), label(position).named("position"),
                    turn("&Next", "Next page", 1, before_last),
                    turn("&Last", "Last page", pages.count(), before_last), spacer(),
                    button("Zoom &Out", [view] { view().zoom(false); }).compact(),
                    label([view] { return QString("%1%").arg(view().percent()); }).named("zoom"),
                    button("Zoom &In", [view] { view().zoom(true); }).compact(),
                    button("Page &Width", [view] { view().fit(PageView::Fit::width); }).compact(),
                    button("W&hole Page", [view] { view().fit(PageView::Fit::page); }).compact(), spacer(),
                    last}}
        .stretch();
}

void show_preview(Ui& ui, const Pages& pages, const QString& title, QSize size) {
    // On a screen with 1280 by 800 available, nine tenths are 1152 by 720, so the window gets 960
    // by 720.
    if (!size.isValid())
        size = QSize(960, 900).boundedTo(QGuiApplication::primaryScreen()->availableSize() * 0.9);
    Screen screen(ui, {.name = "report_preview", .title = title, .size = size});
    screen.run(preview(pages, button("&Close", screen.closer()).on_escape()));
}

} // namespace ksw::reportwriter
