// Typing a new password over a stored one.
#include "admin/password_boxes.h"

#include "data/passwords.h"
#include "data/schema/catalog.h"

namespace ksw {

using namespace forms;

namespace {

/// The old characters are known only as asterisks, so they cannot be part of the new password.
bool is_typed_in_full(App& app, const QString& typed) {
    if (typed.contains('*'))
        notice(app.ui, "Please type the whole password anew, without an asterisk.");
    return !typed.contains('*');
}

bool store_password(App& app, tables::Cursor& cursor, const Text& field) {
    const QString typed = cursor[field];
    if (!cursor.changed_fields().empty()) {
        if (!is_typed_in_full(app, typed))
            return false;
        tables::Cursor stored = cursor.clone();
        stored.refresh();
        set_password(stored, field, typed, app.office);
        if (!done(app.ui, stored.commit()))
            return false;
    }
    cursor.revert_row(names_of({field}));
    cursor.refresh();
    return true;
}

} // namespace

EditPolicy at_once_with_passwords(App& app) {
    return {.after_edit = [&app, plainly = at_once(app.ui).after_edit](Row& row, const Field& field) {
        for (const PasswordField& password : password_fields) {
            if (password.mask.stored_name() == field.stored_name() &&
                row.structure().find(password.hash.stored_name()))
                return store_password(app, dynamic_cast<tables::Cursor&>(row), password.mask);
        }
        return plainly(row, field);
    }};
}

bool hash_typed_passwords(App& app, tables::Cursor& cursor) {
    const tables::FieldNames pending = cursor.changed_fields();
    for (const PasswordField& password : password_fields) {
        if (std::count(pending.begin(), pending.end(), password.mask.stored_name()) == 0)
            continue;
        const QString typed = cursor[password.mask];
        if (!is_typed_in_full(app, typed))
            return false;
        set_password(cursor, password.mask, typed, app.office);
    }
    return true;
}

Box password_box(const Text& field) {
    return text(field).mask("!!!!").secret().width(6);
}

GridColumn password_column(App& app, const QString& caption, const Text& field) {
    GridColumn result = edited_column(caption, field, "!!!!");
    result.text = [field](const Row& row) { return masked_password(row, field); };
    result.secret = true;
    result.store = at_once_with_passwords(app).after_edit;
    return result;
}

QString masked_text(const Row& row, const Field& field) {
    const QString text = display_text(row, field);
    return schema::is_secret(field) ? QString(std::min<qsizetype>(text.size(), 4), '*') : text;
}

} // namespace ksw
