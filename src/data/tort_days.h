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
/// Whether the office has stored counts of its own. The folder remembers it apart from `tort.mem`, so that
/// losing that file is seen. A sound file whose counts are not the defaults is remembered when it is read.
bool has_office_tort_days(const QDir& data_folder);

/// The defaults while the office never set its counts. Throws `tables::Error`, naming the file and the cure,
/// when the file is damaged, or missing although the office set its counts: a guessed count could miss a
/// deadline.
TortDays read_tort_days(const QDir& data_folder);
/// The counts that the office chose.
void write_tort_days(const QDir& data_folder, const TortDays& days);
/// The defaults, for a folder that has no file, without making them the office's choice.
void write_default_tort_days(const QDir& data_folder);

} // namespace ksw
