// Checking and setting the password fields.
#include "data/passwords.h"

#include "data/remembered_password.h"
#include "platform/tables/database.h"

namespace ksw {
namespace {

const Text& hash_field(const Text& field) {
    for (const PasswordField& password : password_fields)
        if (password.mask == field)
            return password.hash;
    throw tables::Error(field.qualified_name().toStdString() + " is not a password.");
}

/// A table from elsewhere may lack the field until it has been migrated.
bool has_hash_field(const Row& row, const Text& field) {
    return row.structure().find(hash_field(field).stored_name()).has_value();
}

tables::Cursor stored_row(const tables::Cursor& cursor) {
    tables::Cursor stored = cursor.database().open(cursor.table_name());
    stored.go(std::max<RecordNumber>(cursor.record_number(), 0));
    return stored;
}

bool matches(tables::Cursor& stored, const Text& field, const QString& typed, const OfficeSettings& office) {
    const QString value = stored[field];
    if (value.isEmpty())
        return false;
    if (value == masked_password(stored, field))
        return has_hash_field(stored, field) && matches_hash(stored[hash_field(field)], typed);

    if (has_hash_field(stored, field)) {
        set_password(stored, field, value, office);
        // When another user has the row, the next check converts it.
        (void)stored.commit();
    }
    return normal_password(value) == normal_password(typed);
}

} // namespace

int password_length(const Row& row, const Text& field) {
    return static_cast<int>(row[field].size());
}

QString masked_password(const Row& row, const Text& field) {
    return {password_length(row, field), u'*'};
}

void set_password(Row& row, const Text& field, const QString& password, const OfficeSettings& office) {
    const QString kept = normal_password(password.left(field.width));
    row.set(hash_field(field), kept.isEmpty() ? QString() : hash_password(kept, office.hash_cost()));
    row.set(field, QString(kept.size(), u'*'));
}

bool check_password(const tables::Cursor& cursor, const Text& field, const QString& typed,
                    const OfficeSettings& office) {
    tables::Cursor stored = stored_row(cursor);
    return matches(stored, field, typed, office);
}

bool check_password_or_override(const tables::Cursor& cursor, const Text& field, const QString& typed,
                                const OfficeSettings& office) {
    tables::Cursor stored = stored_row(cursor);
    return password_length(stored, field) > 0 &&
           (matches(stored, field, typed, office) || office.is_override_password(typed));
}

void RememberedPassword::remember(const Row& row, const Text& field, const OfficeSettings& office) {
    if (row[field] != masked_password(row, field))
        hash_ = hash_password(row[field], office.hash_cost());
    else
        hash_ = has_hash_field(row, field) ? row[hash_field(field)] : QString();
}

bool RememberedPassword::accepts(const QString& typed, const OfficeSettings& office) const {
    return matches_hash(hash_, typed) || office.is_override_password(typed);
}

} // namespace ksw
