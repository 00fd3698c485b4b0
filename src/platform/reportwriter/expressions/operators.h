// Arithmetic, joining and comparing.
#pragma once

#include "platform/reportwriter/expressions/value.h"

namespace ksw::reportwriter {

/// What a two-sided operator gives. Throws `Error` when it cannot be used on those kinds.
Kind result_of(const QString& operation, Kind left, Kind right);
/// Any but `and`, `or` and `not`. Throws `Error` likewise, and for a division by zero.
Value operate(const QString& operation, const Value& left, const Value& right);
/// Whether two values are equal as `=` sees them. Values of different kinds are not.
bool same_value(const Value& left, const Value& right);

} // namespace ksw::reportwriter
