// Telephone messages.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::tele {

inline constexpr std::string_view table = "tele";

inline constexpr Date call_date{table, "call_date"};
inline constexpr Text caller{table, "caller", 25};
inline constexpr Text callerphon{table, "callerphon", width::phone};
inline constexpr Text callwasfor{table, "callwasfor", 25};
inline constexpr Text cphone{table, "cphone", width::phone};
inline constexpr Memo purpose{table, "purpose"};
inline constexpr Memo actiontake{table, "actiontake"};
inline constexpr Text whotookcal{table, "whotookcal", 8};
inline constexpr Text keeprivate{table, "keeprivate",
                                 width::user_name}; // the only user who may see it; blank for everybody

} // namespace ksw::tele
