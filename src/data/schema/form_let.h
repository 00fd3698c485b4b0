// The catalogue of form letters. A row's number names its layout, so this table is never packed.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::form_let {

inline constexpr std::string_view table = "form_let";

inline constexpr Text letdescrip{table, "letdescrip", 30};
inline constexpr Memo let_body{table, "let_body"};
inline constexpr Text dosname{table, "dosname", 20};      // "Let_7.frx"
inline constexpr Text sort_order{table, "sort_order", 4}; // "1000" to "2000"
inline constexpr Flag isapproved{table, "isapproved"};
inline constexpr Flag protectit{table, "protectit"}; // true when the body may be edited at print time

} // namespace ksw::form_let
