// Files in the data folder whose presence alone switches something for the whole office.
#pragma once

#include <QDir>

namespace ksw {

namespace marker {
inline constexpr auto chklet = "chklet.txt";                       ///< The highest security level.
inline constexpr auto flush_printer = "flush_printer.txt";         ///< Close the print output after each job.
inline constexpr auto ok2printunderline = "ok2printunderline.txt"; ///< The retainer's special underline.
inline constexpr auto att_calc_as_third = "att_calc_as_third.txt"; ///< A fee of 33.33 % is a third.
inline constexpr auto lockpsgchanges = "lockpsgchanges.mem";       ///< The passenger lock.
inline constexpr auto extra1_index = "extra1_index.mem";           ///< `notes.extra1` has been filled.
inline constexpr auto massnote = "massnote.txt";                   ///< Allows one mass update of the notes.
inline constexpr auto developer = "kswmain.spr";         ///< Unprotects the sample, and silences a reminder.
inline constexpr auto office_tort_days = "tort_set.txt"; ///< `tort.mem` holds counts that the office chose.
} // namespace marker

/// Without regard to the case of the name.
bool has_marker(const QDir& folder, const QString& name);
/// Throws `tables::Error` when the file cannot be made or removed.
void set_marker(const QDir& folder, const QString& name, bool present);

} // namespace ksw
