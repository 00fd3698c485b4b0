// The case dates that a tickler rule can start from.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::launchdate {

inline constexpr std::string_view table = "launchdate";

inline constexpr Text fld_name{table, "fld_name", 20}; // "auto.accdate"
inline constexpr Text descrip{table, "descrip", 35};

} // namespace ksw::launchdate
