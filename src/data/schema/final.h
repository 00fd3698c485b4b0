// The final disbursement sheet: one row for each client.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::final_ {

inline constexpr std::string_view table = "final";

inline constexpr Text client_id{table, "client_id", width::key};
inline constexpr Date finaldate{table, "finaldate"};
inline constexpr Amount settleamt{table, "settleamt", width::total, 2};

// Costs, copied from `expenses`.
inline constexpr auto costdescr = numbered<18>(Text{table, "costdescr#", width::name}, "costdesc#");
inline constexpr auto cost = numbered<18>(Amount{table, "cost", width::total, 2});
inline constexpr Amount totcost{table, "totcost", width::total, 2};
inline constexpr Amount balance1{table, "balance1", width::total, 2}; // after costs

// The attorney's fee.
inline constexpr Number howcalc{table, "howcalc",
                                1}; // 1: of the gross settlement; 2: of the balance after costs
inline constexpr Amount percencalc{table, "percencalc", 7, 4};
inline constexpr Amount attypercen{table, "attypercen", width::total, 2}; // an amount, not a percentage
inline constexpr Amount balance2{table, "balance2", width::total, 2};     // after the fee

// Medical specials, copied from `auto2`.
inline constexpr auto specmisc = numbered<9>(Text{table, "specmisc", width::name});
inline constexpr auto comp = numbered<9>(Amount{table, "comp", width::total, 2});
inline constexpr Amount totspecial{table, "totspecial", width::total, 2};
inline constexpr Amount netclient{table, "netclient", width::total, 2};

// Further deductions and additions.
inline constexpr auto misc = numbered<3>(Text{table, "misc", width::name});
inline constexpr auto miscamt = numbered<3>(Amount{table, "miscamt", width::total, 2});
inline constexpr Amount totdeduct{table, "totdeduct", width::total, 2};
inline constexpr Amount add_medpay{table, "add_medpay", width::total, 2};
inline constexpr Amount ajustednet{table, "ajustednet", width::total, 2};

// Copies from `auto`, by which the older screens find the row.
inline constexpr Text clilname{table, "clilname", width::last_name};
inline constexpr Text clifname{table, "clifname", width::first_name};
inline constexpr Text climname{table, "climname", width::middle_name};
inline constexpr Date accdate{table, "accdate"};

} // namespace ksw::final_
