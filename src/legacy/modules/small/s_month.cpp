// The character-cell calendar, in a window that turns its pages.
#include "legacy/modules/case_modules.h"
#include "legacy/modules/small/month_sheet.h"
#include "platform/forms/kit.h"
#include "shell/app.h"

#include <QPainter>

namespace ksw {

using namespace forms;

namespace {

// Shows one month at a time and turns to another at the press of a button. The date lives in
// s_month(): the buttons replace it by way of moved_month(), and the view, which holds a reference
// to it, lays out a new MonthSheet whenever it paints. The two are linked by the form's refresh,
// which makes the view repaint.
class MonthView : public QWidget {
public:
    MonthView(Form& form, const QDate& date_sent) : date_sent_(date_sent) {
        QFont mono = fixed_pitch(font());
        mono.setPixelSize(15);
        // Must come before the size is fixed, because cell() measures the font that the widget has
        // at that time.
        setFont(mono);
        setFixedSize(cell().width() * MonthSheet::columns, cell().height() * MonthSheet::rows);
        form.on_refresh(*this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const MonthSheet sheet(date_sent_);
        QPainter painter(this);
        for (int row = 0; row < MonthSheet::rows; ++row) {
            for (int column = 0; column < MonthSheet::columns; ++column) {
                const QRect place({column * cell().width(), row * cell().height()}, cell());
                // Covers both characters of the day: a highlight at column 5, row 10 lights
                // columns 5 and 6 there. For a one-digit day the blank before it is lit too.
                const bool lit = QRect(sheet.highlighted, QSize(2, 1)).contains(column, row);
                if (lit)
                    painter.fillRect(place, Qt::black);
                painter.setPen(lit ? QColor(Qt::yellow) : palette().color(QPalette::WindowText));
                // Drawing each character in its own cell keeps the columns straight.
                painter.drawText(place, Qt::AlignCenter, sheet.lines[row].mid(column, 1));
            }
        }
    }

private:
    QSize cell() const { return {fontMetrics().horizontalAdvance('0'), fontMetrics().height()}; }

    // A reference, so the date must outlive the view; s_month() declares it ahead of the screen.
    const QDate& date_sent_;
};

} // namespace

void s_month(App& app) {
    QDate date_sent = app.clock.today();
    const auto turn = [&](const char* caption, WhatMonth whatmonth) {
        // whatmonth is copied because it is gone once turn() returns. Steps start from the date
        // shown, so a shortened day stays short: January 31, February 28, March 28. Today's date
        // is read at each press, and so is right even after midnight.
        return button(caption,
                      [&, whatmonth] { date_sent = moved_month(date_sent, whatmonth, app.clock.today()); })
            .compact();
    };
    Screen screen(app.ui, {"s_month", "Calendar"});
    screen.run(Column{panel(Buttons{custom([&](Form& form) { return new MonthView(form, date_sent); })}),
                      Buttons{turn("< Year", WhatMonth::year_before),
                              turn("< Month", WhatMonth::month_before), turn("&Today", WhatMonth::today),
                              turn("Month >", WhatMonth::month_after), turn("Year >", WhatMonth::year_after)},
                      Buttons{button("&Done", screen.closer()).on_escape()}});
}

} // namespace ksw
