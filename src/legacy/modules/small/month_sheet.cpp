// Moving by months, and placing a month's days.
#include "legacy/modules/small/month_sheet.h"

#include <QLocale>

namespace ksw {

// Works out which date a calendar should show and lays out that date's month as text.
// moved_month() steps from the date shown, or returns today; MonthSheet writes title, weekday
// names and days over lines of blanks.
QDate moved_month(QDate date_sent, WhatMonth whatmonth, QDate today) {
    switch (whatmonth) {
    case WhatMonth::month_before:
        return date_sent.addMonths(-1);
    case WhatMonth::month_after:
        return date_sent.addMonths(1);
    case WhatMonth::year_before:
        return date_sent.addYears(-1);
    case WhatMonth::year_after:
        return date_sent.addYears(1);
    case WhatMonth::today:
        break;
    }
    return today;
}

MonthSheet::MonthSheet(QDate date_sent) : lines(rows, QString(columns, ' ')) {
    // Overwrites as many characters as it puts in, so a line keeps its 31 columns as long as the
    // text fits.
    const auto put = [this](QPoint place, const QString& text) {
        lines[place.y()].replace(place.x(), text.size(), text);
    };
    const QString title = QLocale::c().toString(date_sent, u"MMMM  yyyy").toUpper();
    put({(30 - static_cast<int>(title.size())) / 2, 1}, title);
    put({0, 3}, " Su   Mo  Tu  We  Th  Fr  Sa");
    // Qt numbers Monday 1 to Sunday 7; the remainder makes Sunday 0, the first column.
    int cell = QDate(date_sent.year(), date_sent.month(), 1).dayOfWeek() % 7;
    for (int day = 1; day <= date_sent.daysInMonth(); ++day, ++cell) {
        // Four columns a day, one row a week. In a 31-day month that begins on a Saturday, the 1st
        // is cell 6 at column 25, row 5, and the 31st is cell 36 at column 5, row 10, still within
        // the 12 rows.
        const QPoint place(1 + cell % 7 * 4, 5 + cell / 7);
        put(place, QString::number(day).rightJustified(2));
        if (day == date_sent.day())
            highlighted = place;
    }
}

} // namespace ksw
