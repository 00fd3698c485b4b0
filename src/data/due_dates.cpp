// Weekends and birthdays.
#include "data/due_dates.h"

namespace ksw {

// Shifts dates by whole days or years: Saturday is 6, so 8 - 6 adds two days, and Sunday adds one.
QDate moved_off_weekend(QDate day) {
    const int weekday = day.dayOfWeek();
    return weekday >= Qt::Saturday ? day.addDays(Qt::Sunday + 1 - weekday) : day;
}

QDate birthday_in(int year, QDate born) {
    return born.addYears(year - born.year());
}

} // namespace ksw
