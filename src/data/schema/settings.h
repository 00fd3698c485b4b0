// The one row of office-wide choices.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::settings {

inline constexpr std::string_view table = "settings";

inline constexpr Text sec_chk{table, "sec_chk",
                              width::password}; // the master password; use it through data/passwords.h
inline constexpr Text sec_hash{table, "sec_hash", width::hash};
inline constexpr Number statutnorm{table, "statutnorm",
                                   4}; // days to the statute, for the older new-client dialog

// The office.
inline constexpr Text reg_first{table, "reg_first", 20};
inline constexpr Text reg_last{table, "reg_last", 20};
inline constexpr Text reg_line1{table, "reg_line1", 50}; // name
inline constexpr Text reg_line2{table, "reg_line2", 50}; // street
inline constexpr Text reg_line3{table, "reg_line3", 50}; // third line of the return address
inline constexpr Text reg_line4{table, "reg_line4", width::phone};
inline constexpr Text reg_line5{table, "reg_line5", width::email};
inline constexpr Text reg_city{table, "reg_city", width::city};
inline constexpr Text reg_state{table, "reg_state", width::state};
inline constexpr Text reg_zip{table, "reg_zip", width::zip};

// Letters and envelopes.
inline constexpr Text letterhead{table, "letterhead", width::file_name};
inline constexpr auto signature = numbered<3>(Text{table, "signature", 60});
inline constexpr Flag ret_add{table, "ret_add"}; // print the return address
inline constexpr Number ret_lines{table, "ret_lines", 1};
inline constexpr Number enve_top{table, "enve_top", 3};
inline constexpr Number enve_left{table, "enve_left", 3};
inline constexpr Flag enve_land{table, "enve_land"};
inline constexpr Flag enve_cont{table, "enve_cont"};
inline constexpr Flag enve_comp{table, "enve_comp"};

// Captions of `auto2::status` and `auto2::user`.
inline constexpr auto stat_lbl = numbered<24>(Text{table, "stat#lbl", 30});
inline constexpr auto user_def = numbered<24>(Text{table, "user#def", 20});

} // namespace ksw::settings
