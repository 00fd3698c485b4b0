// The older screens have room for nine of the eighteen costs, but count them all.
#pragma once

#include "platform/fields/display.h"
#include "platform/forms/kit.h"

namespace ksw {

inline constexpr int cost_lines_shown = 9;

/// Says what the other lines come to, if anything, so that the total can be followed.
inline forms::Item further_costs(const Row& row, const Family<Amount, 18>& amounts) {
    const auto sum = [&row, &amounts] {
        Decimal further;
        for (int line = cost_lines_shown + 1; line <= amounts.size(); ++line)
            further += row[amounts[line]];
        return further;
    };
    return forms::note(
               [sum] { return "Further costs, entered on the current screens: " + amount_text(sum()); })
        .visible_when([sum] { return !sum().is_zero(); });
}

} // namespace ksw
