// Taking the snapshots that Save compares with.
#include "shell/watched_dates.h"

namespace ksw {

DateSnapshot take_snapshot(const SharedTables& tables) {
    DateSnapshot dates;
    // `.*` writes the member that the entry points to, so one loop serves all the dates.
    for (const WatchedDate& watched : watched_dates)
        dates.*watched.snapshot = tables[watched.field];
    return dates;
}

DateSnapshot new_client_snapshot() {
    DateSnapshot dates;
    for (const WatchedDate& watched : watched_dates)
        dates.*watched.snapshot = QDate(2001, 1, 1);
    // Must follow the loop, which has just set this member too.
    dates.global_dob = QDate(1111, 1, 1);
    return dates;
}

} // namespace ksw
