// The eight dates of a case that tickler rules can hang on.
#pragma once

#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/shared_tables.h"
#include "shell/run_state.h"

namespace ksw {

struct WatchedDate {
    Date field;
    QDate DateSnapshot::*snapshot;
};

/// In the order in which their tasks are made.
inline constexpr std::array<WatchedDate, 8> watched_dates{{
    {auto_::accdate, &DateSnapshot::global_accdate},
    {auto_::dateofinte, &DateSnapshot::global_dateofinte},
    {auto_::dob, &DateSnapshot::global_dob},
    {auto_::settledate, &DateSnapshot::global_settledate},
    {auto_::statute, &DateSnapshot::global_statute},
    {auto2::dateofrej, &DateSnapshot::global_dateofrej},
    {auto2::suit_date, &DateSnapshot::global_suit_date},
    {auto_::fileclamby, &DateSnapshot::global_fileclamby},
}};

DateSnapshot take_snapshot(const SharedTables& tables);
/// Dates that no real case is expected to have, so that every date of a new client counts as changed.
DateSnapshot new_client_snapshot();

} // namespace ksw
