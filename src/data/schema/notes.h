// Things to do: one row for each task.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::notes {

inline constexpr std::string_view table = "notes";

inline constexpr Text client_id{table, "client_id", 20}; // a client's key, or `general_purpose_task`
inline constexpr Date notedate{table, "notedate"};       // due
inline constexpr Text line{table, "line", 50};
inline constexpr Text begin{table, "begin", 7}; // "06:30am"
inline constexpr Text end{table, "end", 7};
inline constexpr Text extra1{table, "extra1", 4}; // `begin` as "0630", for the tags
inline constexpr Text person{table, "person", 8}; // who is responsible
inline constexpr Text who_input{table, "who_input", width::initials};
inline constexpr Date original{table, "original"};       // entered
inline constexpr Text cal_combo{table, "cal_combo", 48}; // the owner's name
inline constexpr Flag doneyet{table, "doneyet"};
inline constexpr Flag carrytask{table, "carrytask"};             // moves on to the next day until it is done
inline constexpr auto com = numbered<4>(Text{table, "com", 50}); // comment lines; the screens show 1, 2 and 4

} // namespace ksw::notes
