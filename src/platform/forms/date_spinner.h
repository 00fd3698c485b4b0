// A date box for the criteria of a report.
#pragma once

#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/layout.h"

namespace ksw::forms {

/// The caption, the box, and two arrows that move the date by a week.
inline Line date_with_spinner(const QString& caption, QDate& day) {
    const auto by_days = [&day](int days) { return [&day, days] { day = day.addDays(days); }; };
    return Line{caption, date(day), icon_button("arrow_up", caption + ": a week later", by_days(7)),
                icon_button("arrow_down", caption + ": a week earlier", by_days(-7))};
}

} // namespace ksw::forms
