// Choosing a contact of the rolodex, for a screen to copy into its own fields.
#pragma once

#include "shell/app.h"

namespace ksw {

/// The chosen `rolodex` row, or nothing after Cancel. `key` is "BodyShop", "TowTruck", "Police", "Doctor",
/// "Insurance", "Employer", "Investigator", "CarRental", "FoodService", "Bank", "Other", "Physical Therapy"
/// or "Chiro Clinic"; any other, such as "ALL", lists every contact.
///
/// A page of the main screen must still call `turn_off_controls_mainscr` before it copies.
std::optional<Record> steal_data(App& app, const QString& key = {});

} // namespace ksw
