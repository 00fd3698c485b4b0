// What the two screens that find a client by a witness or passenger have in common.
#pragma once

#include "platform/forms/layout.h"

#include <QDate>

namespace ksw {

inline constexpr auto passenger_not_found =
    "Specfied Passenger Not Found...Try To Obtain Info. On Driver and Locate In That Manner.";

struct WitnessEntries {
    forms::Fields boxes();

    QString last, first;
    QDate find_pass_dob;
};

} // namespace ksw
