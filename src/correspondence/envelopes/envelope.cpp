// Laying out an envelope, and keeping its options.
#include "correspondence/envelopes/envelope.h"

#include "data/file_names.h"
#include "data/named_values.h"
#include "data/schema/settings.h"
#include "platform/tables/maintenance.h"

namespace ksw {
namespace {

using tables::Cursor;

// Blanks put before each addressee line on top of the left margin: with a margin of 10 the address
// starts after 85 blanks.
constexpr int addressee_indent = 75;

// Each pair ties a name in the options file to a field of the table. Saving and restoring both
// loop over these pairs, so an option added here takes part in both, but files saved earlier will
// lack its name.
constexpr std::array<std::pair<const char*, Flag>, 4> saved_flags{{{"envv_add", settings::ret_add},
                                                                   {"envv_cont", settings::enve_cont},
                                                                   {"envv_comp", settings::enve_comp},
                                                                   {"envv_land", settings::enve_land}}};
constexpr std::array<std::pair<const char*, Number>, 3> saved_numbers{{{"envv_lines", settings::ret_lines},
                                                                       {"envv_top", settings::enve_top},
                                                                       {"envv_left", settings::enve_left}}};

} // namespace

AddressLines office_address(const Row& office) {
    QString town = office[settings::reg_line3];
    if (town.isEmpty()) {
        const QString city = office[settings::reg_city];
        // Trimming copes with a missing state or zip. City "Dayton", state "OH" and zip "45402"
        // give "Dayton, OH 45402"; without the city the result is "OH 45402", with no stray comma.
        const QString region = (office[settings::reg_state] + ' ' + office[settings::reg_zip]).trimmed();
        town = city + (city.isEmpty() || region.isEmpty() ? "" : ", ") + region;
    }
    return {office[settings::reg_line1], office[settings::reg_line2], town, office[settings::reg_line4]};
}

QStringList return_address(const Row& options, const AddressLines& office) {
    if (!options[settings::ret_add])
        return {};
    // Only an exact 4 gives four lines; any other number, 0 or 7 for instance, gives three.
    return {office.begin(), office.begin() + (options[settings::ret_lines] == 4 ? 4 : 3)};
}

QStringList envelope_lines(const Row& options, const AddressLines& office, const AddressLines& addressee) {
    const QString margin(std::max<qint64>(options[settings::enve_left], 0), ' ');
    QStringList lines(std::max<qint64>(options[settings::enve_top], 0) + 2);
    for (const QString& line : return_address(options, office))
        lines << margin + line;
    lines << QStringList(5);
    for (const QString& line : addressee)
        lines << margin + QString(addressee_indent, ' ') + line;
    return lines;
}

Cursor open_envelope_options(tables::Database& database, const QString& initials) {
    // A point would make the engine take the rest of the name for an extension.
    const std::string name = safe_file_name(initials.trimmed() + "_set").replace('.', '_').toStdString();
    if (!database.exists(name)) {
        const Cursor office = database.open(settings::table);
        bool copied = false;
        // The callback fills one row per call and returns whether there was one. The exchange
        // makes the first call return true and the second false, so exactly one row is stored.
        tables::create_table(database, name, office.structure(), {}, [&](Record& row) {
            row.copy_from(office);
            // The row is a full copy of the office's settings, so these two fields have to be
            // emptied after copy_from and not before it.
            row.clear(settings::sec_chk);
            row.clear(settings::sec_hash);
            return !std::exchange(copied, true);
        });
    }
    return database.open(name);
}

void save_envelope_options(const Row& options, const QString& path) {
    NamedValues file;
    for (const auto& [name, field] : saved_flags)
        file.set_flag(name, options[field]);
    for (const auto& [name, field] : saved_numbers)
        file.set_number(name, options[field]);
    file.write(path);
}

tables::Outcome restore_envelope_options(Cursor& options, const QString& path) {
    // The file is read before the row is locked, so a file that cannot be read never holds up
    // another user.
    const NamedValues file = NamedValues::read(path);
    // A cursor of its own drops the lock and a half-read file's values, however this ends.
    Cursor row = options.clone();
    if (tables::Outcome locked = row.lock_row(); !locked)
        return locked;
    for (const auto& [name, field] : saved_flags)
        row.set(field, file.flag(name));
    for (const auto& [name, field] : saved_numbers)
        row.set(field, file.number(name));
    // Until here the seven values are only pending in this cursor, so an exception from a missing
    // value leaves the stored options as they were.
    return row.commit();
}

} // namespace ksw
