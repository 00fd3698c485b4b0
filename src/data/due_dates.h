// Date arithmetic for statutes and ticklers. An empty date stays empty.
#pragma once

#include <QDate>

namespace ksw {

/// A Saturday or a Sunday becomes the Monday after it.
QDate moved_off_weekend(QDate day);
/// February 29 is February 28 in a common year.
QDate birthday_in(int year, QDate born);

} // namespace ksw
