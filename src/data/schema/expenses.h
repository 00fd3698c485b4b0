// The additional expenses of a case: one row for each client.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::expenses {

inline constexpr std::string_view table = "expenses";

inline constexpr Text client_id{table, "client_id", width::key};
inline constexpr auto exp_desc = numbered<18>(Text{table, "exp_desc", width::name});
inline constexpr auto exp_date = numbered<18>(Date{table, "exp_date"});
inline constexpr auto exp_amt = numbered<18>(Amount{table, "exp_amt", 9, 2});
inline constexpr Amount alltotexp{table, "alltotexp", width::total, 2};

// Copies from `auto`, by which the older screens find the row.
inline constexpr Text clilname{table, "clilname", width::last_name};
inline constexpr Text clifname{table, "clifname", width::first_name};
inline constexpr Text climname{table, "climname", width::middle_name};
inline constexpr Date accdate{table, "accdate"};

} // namespace ksw::expenses
