// The office's contacts.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::rolodex {

inline constexpr std::string_view table = "rolodex";

// First part of the tag of the same name, which continues with `rolocomp`: contacts sort by
// category, then by company, without regard to case.
inline constexpr Text category{table, "category", 20};
// Also has a tag of its own, in capitals, for finding a company whatever its category.
inline constexpr Text rolocomp{table, "rolocomp", width::name};
inline constexpr Text rolocontac{table, "rolocontac", width::name};
inline constexpr Text roloaddres{table, "roloaddres", width::street};
inline constexpr Text rolocity{table, "rolocity", width::city};
inline constexpr Text rolostate{table, "rolostate", width::state};
inline constexpr Text rolozip{table, "rolozip", width::zip};
inline constexpr Text rolophone{table, "rolophone", width::phone};
inline constexpr Text roloemail{table, "roloemail", 35}; // or a fax number
inline constexpr Memo rolocommen{table, "rolocommen"};

} // namespace ksw::rolodex
