// The times at which a task can begin and end.
#pragma once

#include <QStringList>
#include <QTime>

namespace ksw {

/// "01:30pm"
QString time_text(QTime time);
/// A blank, then the half hours from "06:30am" to "11:30pm".
QStringList time_list();
/// "1330" for "01:30pm"; empty for anything that the list does not offer.
QString Military_Time(const QString& time);

} // namespace ksw
