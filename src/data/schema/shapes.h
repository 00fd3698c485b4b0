// What the tables' declarations share. Every `inline constexpr` field in a header of this folder becomes a
// column of its table, in the order written; the build collects them (cmake/schema.cmake).
#pragma once

#include "platform/fields/field.h"

namespace ksw {

/// Values are copied between the rolodex and the case, so the same kind of text has the same width in both.
namespace width {
inline constexpr int key = 16;
inline constexpr int last_name = 15;
inline constexpr int first_name = 13;
inline constexpr int middle_name = 12;
inline constexpr int name = 35; ///< A company, or a person's whole name.
inline constexpr int street = 35;
inline constexpr int city = 20;
inline constexpr int state = 2;
inline constexpr int zip = 10;
inline constexpr int phone = 13;
inline constexpr int phone_with_extension = 20;
inline constexpr int email = 50;
inline constexpr int office = 30;
inline constexpr int file_name = 40;
inline constexpr int initials = 3;
inline constexpr int user_name = 25;
inline constexpr int password = 4;
inline constexpr int hash = 128;
inline constexpr int money = 10; ///< 9999999.99
inline constexpr int total = 13; ///< Holds any sum of the lines, and any settlement.
} // namespace width

/// A family whose name is shortened from the tenth member on, to stay within ten characters.
template <std::size_t N, class F>
constexpr Family<F, N> numbered(const F& pattern, FieldName from_ten) {
    Family<F, N> family = numbered<N>(pattern);
    for (int number = 10; number <= family.size(); ++number) {
        F& member = family.members.at(static_cast<std::size_t>(number - 1));
        member.name = member.stored = from_ten.numbered(number);
    }
    return family;
}

} // namespace ksw
