// The firm's office locations.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::offices {

inline constexpr std::string_view table = "offices";

inline constexpr Text office_loc{table, "office_loc", width::office};

} // namespace ksw::offices
