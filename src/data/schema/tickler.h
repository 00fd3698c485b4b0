// Tickler rules, which turn a date of a case into tasks.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::tickler {

inline constexpr std::string_view table = "tickler";

inline constexpr Text tremcode1{table, "tremcode1", 3};
inline constexpr Text tcomments{table, "tcomments", 60};
inline constexpr Text triggerdte{table, "triggerdte", 20}; // a `launchdate.fld_name`
inline constexpr Text trig_descr{table, "trig_descr", 35};
inline constexpr Date enterdate{table, "enterdate"};
inline constexpr auto tremdate =
    numbered<5>(Number{table, "tremdate", 4}); // days from the trigger date; 0 for an unused slot
inline constexpr auto tact = numbered<5>(Text{table, "tact", 30}); // the task's text

} // namespace ksw::tickler
