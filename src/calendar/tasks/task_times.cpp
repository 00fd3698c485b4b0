// Half hours on the clock of twelve hours and on that of twenty-four.
#include "calendar/tasks/task_times.h"

#include <QLocale>

namespace ksw {
namespace {

QTime listed_time(qsizetype place) {
    return QTime(6, 0).addSecs(static_cast<int>(place) * 30 * 60);
}

} // namespace

QString time_text(QTime time) {
    return QLocale::c().toString(time, u"hh:mmap");
}

QStringList time_list() {
    static const QStringList list = [] {
        QStringList times{""};
        while (listed_time(times.size()).hour() > 0)
            times << time_text(listed_time(times.size()));
        return times;
    }();
    return list;
}

QString Military_Time(const QString& time) {
    const qsizetype place = time_list().indexOf(time);
    return place > 0 ? QLocale::c().toString(listed_time(place), u"HHmm") : QString();
}

} // namespace ksw
