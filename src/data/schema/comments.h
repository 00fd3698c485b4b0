// The client's notebook: one row for each client.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::comments {

inline constexpr std::string_view table = "comments";

inline constexpr Text client_id{table, "client_id", width::key};
inline constexpr Memo comments{table, "comments"};
inline constexpr Text misc{table, "misc", 10};

// Copies from `auto`, by which the older screens find the row.
inline constexpr Text clilname{table, "clilname", width::last_name};
inline constexpr Text clifname{table, "clifname", width::first_name};
inline constexpr Text climname{table, "climname", width::middle_name};
inline constexpr Date accdate{table, "accdate"};

} // namespace ksw::comments
