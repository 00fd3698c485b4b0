// The users and their rights.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::usesys {

inline constexpr std::string_view table = "usesys";

inline constexpr Text rec_id{table, "rec_id", width::key};
inline constexpr Text users_init{table, "users_init", width::initials};
inline constexpr Text usersname{table, "usersname", width::user_name}; // "name/job"

// Passwords: an asterisk for each character, beside a hash. Use them through data/passwords.h.
inline constexpr Text enter_prog{table, "enter_prog", width::password};
inline constexpr Text delete_cli{table, "delete_cli", width::password};
inline constexpr Text money_info{table, "money_info", width::password};
inline constexpr Text tab1passw{table, "tab1passw", width::password}; // "Extra Security"
inline constexpr Text enter_hash{table, "enter_hash", width::hash};
inline constexpr Text del_hash{table, "del_hash", width::hash};
inline constexpr Text money_hash{table, "money_hash", width::hash};
inline constexpr Text tab1_hash{table, "tab1_hash", width::hash};

// The user's state.
inline constexpr Flag is_online{table, "is_online"};
inline constexpr Number main_color{table, "main_color", 10}; // 0 for the standard colour
inline constexpr Text message{table, "message", 254};
inline constexpr Text msg_from{table, "msg_from", width::user_name};

} // namespace ksw::usesys
