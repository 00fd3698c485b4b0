// The day's schedule that was printed last, in one row.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::full_day_daily {

inline constexpr std::string_view table = "full_day_daily";

inline constexpr Text clientname{table, "clientname", 90}; // the main screen's banner
inline constexpr Text filterdate{table, "filterdate", 25}; // "Monday  --  03/01/2010"
inline constexpr Text filtername{table, "filtername", 8};  // "ALL" or initials
inline constexpr Memo tasklist{table, "tasklist"};

} // namespace ksw::full_day_daily
