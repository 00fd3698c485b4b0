// `auto.pass_list`: the passengers who are clients too, kept in the driver's case. An entry is a name line
// and a birth-date line; a line with an asterisk stands between entries. Users edit it by hand as well.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

QStringList passenger_name_lines(const QString& list);
/// With an entry for that client, unless one of its name lines is the client's already.
QString with_passenger(const QString& list, const Row& passenger);
/// The first case in the view of `clients`, which is in name order, that has the line's names and that
/// accident date; 0 for none. Case and blanks do not count.
RecordNumber find_passenger(const tables::Cursor& clients, const QString& name_line, QDate accident);

} // namespace ksw
