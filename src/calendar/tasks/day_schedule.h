// One day's tasks as plain text: those without a time, then a row for each half hour.
#pragma once

#include "calendar/tasks/client_lookup.h"

namespace ksw {

/// As a person responsible, and as the filter of a schedule.
inline constexpr auto everyone = "ALL";

/// `day` holds the tasks in their order, and `person` is in capitals. With `clients`, each client's task has
/// the client's name under it.
QString day_schedule(const std::vector<Record>& day, const QString& person, ClientLookup* clients = nullptr);

} // namespace ksw
