// The office's day counts for the statute of limitations, kept in `tort.mem`.
#pragma once

#include <QDir>

namespace ksw {

struct TortDays {
    int tort1 = 700; ///< From the accident, in an ordinary case.
    int tort2 = 70;  ///< From the accident, in a government claim.
    int tort3 = 150; ///< From the rejection of a government claim.

    bool operator==(const TortDays&) const = default;
};

bool has_tort_days(const QDir& data_folder);
/// The defaults when there is no file. A damaged file throws: a guessed count could miss a deadline.
TortDays read_tort_days(const QDir& data_folder);
void write_tort_days(const QDir& data_folder, const TortDays& days);

} // namespace ksw
