// An envelope as text, and the envelope options that each user keeps in a copy of the settings.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/database.h"

#include <QStringList>

namespace ksw {

using AddressLines = std::array<QString, 4>;

/// `cline1` to `cline4`, from the office's row of `settings`.
AddressLines office_address(const Row& office);
/// As many of those lines as the options print: none, three or four.
QStringList return_address(const Row& options, const AddressLines& office);
QStringList envelope_lines(const Row& options, const AddressLines& office, const AddressLines& addressee);

/// The user's `<initials>_set` table, made from the office's row at the first use and never refreshed. It
/// holds no password.
tables::Cursor open_envelope_options(tables::Database& database, const QString& initials);
void save_envelope_options(const Row& options, const QString& path);
/// All seven or none: a damaged or incomplete file throws `tables::Error`.
tables::Outcome restore_envelope_options(tables::Cursor& options, const QString& path);

} // namespace ksw
