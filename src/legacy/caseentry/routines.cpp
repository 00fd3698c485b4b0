// Two small routines that the older screens keep beside their launchers.
#include "legacy/caseentry/caseentry.h"
#include "platform/forms/kit.h"
#include "platform/forms/messages.h"

#include <QApplication>
#include <QFontMetrics>

namespace ksw {

using namespace forms;

void upcount(App& app) {
    notice(app.ui, "F.Y.I. : There Are Others Currently Using The System...");
}

void chgwindow(App& app) {
    Decimal row, column;
    bool chosen = false;
    Screen ask(app.ui, {.name = "chgwindow", .frame = Frame::no_close_box});
    paint_background(ask, colors::read_only);
    // Only this button sets `chosen`, so leaving by Cancel moves nothing.
    const auto place = [&] {
        chosen = true;
        ask.close();
    };
    ask.run(Column{Fields{{"Row = ", amount(row, "99.99")}, {"Col = ", amount(column, "99.99")}},
                   Buttons{button("&OK", place).on_enter(), button("&Cancel", ask.closer()).cancels()}});
    if (!chosen)
        return;
    // Each visible window of that name is moved, measured in its own font.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != "top_page" || !window->isVisible())
            continue;
        // Rows and columns of characters, counted from the main window's corner.
        const QFontMetrics characters(window->font());
        const QWidget* main = app.ui.main_window();
        // Without a visible main window the count starts at the point 0, 0.
        const QPoint corner = main && main->isVisible() ? main->frameGeometry().topLeft() : QPoint();
        // Multiplied before the conversion to whole pixels, so fractions count: column 2.5 with
        // characters 8 pixels wide gives 20 pixels, and row 3 with lines of 16 gives 48.
        window->move(corner + QPoint(static_cast<int>((column * characters.averageCharWidth()).to_integer()),
                                     static_cast<int>((row * characters.lineSpacing()).to_integer())));
    }
}

} // namespace ksw
