// Invented clients in any number, for benchmarks and for looking at screens.
#pragma once

#include "platform/tables/database.h"

#include <QDate>

namespace ksw {

/// Adds clients with their defendants, witnesses, doctors, notes, expenses and tasks to a new installation.
/// The same count and day always give the same rows. It rewrites the tables, so nobody may have them open,
/// and it throws `tables::Error` for a folder that holds any client but the sample.
void generate_clients(tables::Database& database, int count, QDate today);

} // namespace ksw
