// The checklist of items received: one row for each client.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::items_rec {

inline constexpr std::string_view table = "items_rec";

inline constexpr Text client_id{table, "client_id", width::key};
inline constexpr Text items_id{table, "items_id", width::key};
inline constexpr auto itemdesc = numbered<18>(Text{table, "itemdesc", 25});
inline constexpr auto itemdate = numbered<18>(Text{table, "itemdate", 25}); // free text
inline constexpr auto item_int = numbered<18>(Text{table, "item_int", width::initials});

} // namespace ksw::items_rec
