// Checking and setting the password fields.
#include "data/passwords.h"

#include "data/remembered_password.h"
#include "platform/tables/database.h"
#include "platform/tables/maintenance.h"

namespace ksw {
namespace {

// Checks and sets passwords whose own field holds asterisks while the field beside it holds the
// hash. A value that differs from its mask counts as a password in the clear. The two checks open
// the stored row through a cursor of their own, compare there in matches, and convert such a value
// on the way. protect_passwords converts whole tables, adding hash fields first because
// set_password writes to them. RememberedPassword takes a hash from a row and compares with it
// later without the table.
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
    // A second cursor sees what is stored, and lets matches commit a conversion without sending
    // the caller's pending changes along.
    tables::Cursor stored = cursor.database().open(cursor.table_name());
    stored.go(std::max<RecordNumber>(cursor.record_number(), 0));
    return stored;
}

bool matches(tables::Cursor& stored, const Text& field, const QString& typed, const OfficeSettings& office) {
    // A copy, because set_password below overwrites the field and the last comparison still needs
    // the clear text.
    const QString value = stored[field];
    if (value.isEmpty())
        return false;
    // "****" in a field of four characters says that the hash decides. A mask in a table without
    // the hash field matches nothing.
    if (value == masked_password(stored, field))
        return has_hash_field(stored, field) && matches_hash(stored[hash_field(field)], typed);

    if (has_hash_field(stored, field)) {
        set_password(stored, field, value, office);
        // When another user has the row, the next check converts it.
        (void)stored.commit();
    }
    // Both sides are brought to the normal form, as set_password does before hashing, so the same
    // entry is accepted before and after the conversion.
    return normal_password(value) == normal_password(typed);
}

/// The password fields of that table which the row holds.
std::vector<PasswordField> password_fields_of(const tables::Structure& structure, std::string_view table) {
    std::vector<PasswordField> found;
    for (const PasswordField& password : password_fields)
        if (password.mask.table == table && structure.find(password.mask.stored_name()))
            found.push_back(password);
    return found;
}

/// Without a hash field, a password could only ever be kept, and changed, in the clear.
bool add_hash_fields(tables::Database& database, std::string_view table) {
    std::vector<tables::FieldSpec> fields;
    {
        // The cursor is a temporary that is gone after this statement; change_structure below
        // would fail while this user still had the table open.
        const tables::Structure structure = database.open(table).structure();
        fields = structure.fields();
        for (const PasswordField& password : password_fields_of(structure, table))
            if (!structure.find(password.hash.stored_name()))
                fields.push_back(password.hash.spec());
        // An equal count means that no field was lacking, and the table is not rewritten.
        if (fields.size() == structure.fields().size())
            return false;
    }
    tables::change_structure(database, table, tables::Structure(std::move(fields)));
    return true;
}

bool hash_clear_passwords(tables::Database& database, std::string_view table, const OfficeSettings& office) {
    tables::Cursor rows = database.open(table);
    const std::vector<PasswordField> fields = password_fields_of(rows.structure(), table);
    bool changed = false;
    for (bool more = rows.first(); more; more = rows.next()) {
        bool clear = false;
        for (const PasswordField& password : fields) {
            // A blank field equals its own empty mask, so it is passed over as well.
            if (rows[password.mask] == masked_password(rows, password.mask))
                continue;
            set_password(rows, password.mask, rows[password.mask], office);
            clear = true;
        }
        // A row that somebody holds is converted when it is next checked.
        if (clear && rows.commit_row())
            changed = true;
        // Drops what a failed commit left pending, before the cursor moves on to the next row.
        rows.revert_row();
    }
    return changed;
}

} // namespace

// A mask has as many characters as the password it stands for, so the size is right for both
// forms.
int password_length(const Row& row, const Text& field) {
    return static_cast<int>(row[field].size());
}

// Built from the length alone: "abc" in the clear gives "***", and a field already masked gives
// its own value, which is what the comparisons in this file rest on.
QString masked_password(const Row& row, const Text& field) {
    return {password_length(row, field), u'*'};
}

void set_password(Row& row, const Text& field, const QString& password, const OfficeSettings& office) {
    // Cut to the field's width first, so that the hash belongs to the part that the field can
    // hold.
    const QString kept = normal_password(password.left(field.width));
    // An empty password stores an empty hash, not the hash of an empty text.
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
    // The length test stands before both ways in, so the override password cannot open a blank
    // field.
    return password_length(stored, field) > 0 &&
           (matches(stored, field, typed, office) || office.is_override_password(typed));
}

bool protect_passwords(tables::Database& database, const OfficeSettings& office) {
    bool changed = false;
    for (const std::string_view table : {settings::table, usesys::table}) {
        if (!database.exists(table))
            continue;
        // The call stands left of the "or", since a true changed on that side would skip the work.
        // The fields must be there before the next step fills them.
        changed = add_hash_fields(database, table) || changed;
        changed = hash_clear_passwords(database, table, office) || changed;
    }
    return changed;
}

void RememberedPassword::remember(const Row& row, const Text& field, const OfficeSettings& office) {
    // A password in the clear is hashed for this object alone; the row keeps it as it is.
    if (row[field] != masked_password(row, field))
        hash_ = hash_password(row[field], office.hash_cost());
    else
        hash_ = has_hash_field(row, field) ? row[hash_field(field)] : QString();
}

// Compares with the hash that remember took, so a later change in the table goes unnoticed until
// it is called again.
bool RememberedPassword::accepts(const QString& typed, const OfficeSettings& office) const {
    return matches_hash(hash_, typed) || office.is_override_password(typed);
}

} // namespace ksw
