// The log of letters sent.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::let_prog {

inline constexpr std::string_view table = "let_prog";

// The table's only tag is on this field: it groups a client's letters but does not sort them by
// date.
inline constexpr Text client_id{table, "client_id", width::key};
inline constexpr Date let_date{table, "let_date"};
inline constexpr Text let_time{table, "let_time", 8};
// As wide as `form_let::letdescrip`, so a description from there fits.
inline constexpr Text let_descri{table, "let_descri", 30};
inline constexpr Text who_print{table, "who_print", width::initials};

} // namespace ksw::let_prog
