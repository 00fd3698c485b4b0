// Giving out case numbers. Each function sees every stored client, whatever the status filter, and none that
// is still being added.
#pragma once

#include "data/shared_tables.h"

#include <optional>

namespace ksw {

/// The length of "08-0145". A passenger's number has a letter more.
inline constexpr int plain_case_number_length = 7;

/// Whether any case number begins with it, so "08-0145A" takes "08-0145" too. An archived case keeps its own.
bool is_case_number_taken(const SharedTables& tables, const QString& number);
/// The year's two digits and the first free number above the count of this year's interviews. Throws
/// `tables::Error` when the year has none left.
QString next_case_number(const SharedTables& tables, QDate today);
/// The driver's number with the first free letter from "A" to "E".
std::optional<QString> passenger_case_number(const SharedTables& tables, const QString& drivers_number);

} // namespace ksw
