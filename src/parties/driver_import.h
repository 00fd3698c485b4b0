// A passenger who is a client takes over the accident, the car, the insurance and the defendant of the
// driver.
#pragma once

#include "data/shared_tables.h"

namespace ksw {

/// Copies from that row of `auto` into the current client, and lists the client among the driver's
/// passengers. It locks both clients and commits only its own fields, all or none; whatever was pending in
/// those fields gives way. The passenger lock spares the insurance of a passenger who has an insurer.
tables::Outcome import_driver(SharedTables& tables, RecordNumber driver_row);

} // namespace ksw
