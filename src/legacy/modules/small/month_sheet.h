// One month laid out in character cells.
#pragma once

#include <QDate>
#include <QPoint>
#include <QStringList>

namespace ksw {

enum class WhatMonth { today, month_before, month_after, year_before, year_after };

/// The day of the month is kept, or cut to the last of a shorter month.
QDate moved_month(QDate date_sent, WhatMonth whatmonth, QDate today);

struct MonthSheet {
    static constexpr int rows = 12, columns = 31;
    explicit MonthSheet(QDate date_sent);

    QStringList lines;
    QPoint highlighted; ///< The column and row at which the two characters of the day itself begin.
};

} // namespace ksw
