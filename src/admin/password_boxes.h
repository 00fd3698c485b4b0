// Typing a new password over a stored one. What is typed lies pending in the cursor only until its box is
// left.
#pragma once

#include "platform/forms/kit.h"
#include "shell/app.h"

namespace ksw {

/// As `forms::at_once`, except that a password field is stored as its asterisks and its hash.
forms::EditPolicy at_once_with_passwords(App& app);
/// For a screen with a Save of its own: turns the passwords that are pending in the cursor's row into their
/// asterisks and hashes. False, and the user has been told, when one of them cannot be taken.
[[nodiscard]] bool hash_typed_passwords(App& app, tables::Cursor& cursor);
forms::Box password_box(const Text& field);
forms::GridColumn password_column(App& app, const QString& caption, const Text& field);
/// Any field as a list may show it: a password as asterisks, its hash not at all.
QString masked_text(const Row& row, const Field& field);

} // namespace ksw
