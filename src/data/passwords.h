// Every check and change of the five password fields. Such a field holds an asterisk for each character, so
// that its being blank and its length keep their meaning; the field beside it holds the hash.
#pragma once

#include "data/office_settings.h"
#include "data/schema/settings.h"
#include "data/schema/usesys.h"
#include "platform/tables/cursor.h"

namespace ksw {

struct PasswordField {
    Text mask;
    Text hash;
};

inline constexpr std::array<PasswordField, 5> password_fields{{{settings::sec_chk, settings::sec_hash},
                                                               {usesys::enter_prog, usesys::enter_hash},
                                                               {usesys::delete_cli, usesys::del_hash},
                                                               {usesys::money_info, usesys::money_hash},
                                                               {usesys::tab1passw, usesys::tab1_hash}}};

// `field` is one of `settings::sec_chk` and `usesys::enter_prog`, `delete_cli`, `money_info`, `tab1passw`.

/// 0 when it is blank.
int password_length(const Row& row, const Text& field);
/// The field's value as a screen may show it, even where a password was left in the clear.
QString masked_password(const Row& row, const Text& field);
/// Changes the field and its hash in the row, for the caller to commit. An empty password blanks both.
void set_password(Row& row, const Text& field, const QString& password, const OfficeSettings& office);

/// Compares with what is stored now in the cursor's current row; the cursor and its pending changes are left
/// alone. A blank field matches nothing. A password that lies in the clear is honoured, and converted.
bool check_password(const tables::Cursor& cursor, const Text& field, const QString& typed,
                    const OfficeSettings& office);
/// Also accepts the office's override password, unless the field is blank: that grants no right.
bool check_password_or_override(const tables::Cursor& cursor, const Text& field, const QString& typed,
                                const OfficeSettings& office);

/// Gives `settings` and `usesys` the hash fields that a folder from elsewhere lacks, and hashes every
/// password that lies in the clear there. Returns whether anything changed. A row that another user has
/// locked keeps its clear value until it is next checked. Throws `tables::InUse` when a field must be added
/// while anybody, this user included, has the table open.
bool protect_passwords(tables::Database& database, const OfficeSettings& office);

} // namespace ksw
