// Reading and writing `tort.mem`.
#include "data/tort_days.h"

#include "data/file_names.h"
#include "data/marker_files.h"
#include "data/named_values.h"
#include "platform/tables/outcome.h"

namespace ksw {
namespace {

constexpr auto tort_file = "tort.mem";
constexpr auto cure =
    " Restore tort.mem from the backup, or enter the counts again in Utilities > Ticklers Setup.";

void write_file_of(const QDir& data_folder, const TortDays& days) {
    NamedValues()
        .set_number("tort1", days.tort1)
        .set_number("tort2", days.tort2)
        .set_number("tort3", days.tort3)
        .write(path_in_folder(data_folder, tort_file));
}

/// Counts other than the defaults were typed in Ticklers Setup, if before the folder could remember it.
void remember_counts_of_older_folder(const QDir& data_folder, const TortDays& days) {
    if (days == TortDays() || has_office_tort_days(data_folder))
        return;
    try {
        set_marker(data_folder, marker::office_tort_days, true);
    } catch (const tables::Error&) {
        // A folder that this desk may not write; nothing is lost, and the next read tries again.
    }
}

} // namespace

bool has_tort_days(const QDir& data_folder) {
    return find_in_folder(data_folder, tort_file).has_value();
}

bool has_office_tort_days(const QDir& data_folder) {
    return has_marker(data_folder, marker::office_tort_days);
}

TortDays read_tort_days(const QDir& data_folder) {
    const auto path = find_in_folder(data_folder, tort_file);
    if (!path && !has_office_tort_days(data_folder))
        return {};
    if (!path)
        throw tables::Error(
            (QDir::toNativeSeparators(data_folder.absoluteFilePath(tort_file)) +
             " is missing, and with it the office's own statute day counts. No statute is worked out with "
             "other counts." +
             cure)
                .toStdString());
    TortDays days;
    try {
        const NamedValues values = NamedValues::read(in_data_folder(data_folder, *path));
        const auto count = [&values](const char* name) { return values.number(name, 0, 9999); };
        days = {count("tort1"), count("tort2"), count("tort3")};
    } catch (const tables::Error& error) {
        // A link in its place is named with its own cure; a backup would bring it back.
        if (const auto entry = look_confined_if_reachable(in_data_folder(data_folder, *path));
            entry && entry->kind == ConfinedEntry::Kind::link)
            throw;
        throw tables::Error(error.what() + std::string(cure));
    }
    remember_counts_of_older_folder(data_folder, days);
    return days;
}

void write_tort_days(const QDir& data_folder, const TortDays& days) {
    // The marker first: should the file then fail, the folder refuses rather than falls back on the defaults.
    set_marker(data_folder, marker::office_tort_days, true);
    write_file_of(data_folder, days);
}

void write_default_tort_days(const QDir& data_folder) {
    write_file_of(data_folder, {});
}

} // namespace ksw
