// What the letter screens do to the catalogue's current letter, questions and refusals included.
#pragma once

#include "shell/app.h"

namespace ksw {

/// The letter body editor. What it saves is stored at once, for every desk.
void v_bodyedit(App& app, tables::Cursor& catalogue);
/// These two first ask for a description when the letter has none.
void modify_letter_body(App& app, tables::Cursor& catalogue);
void modify_letter_layout(App& app, tables::Cursor& catalogue);
/// Asks twice.
void ask_and_delete_letter(App& app, tables::Cursor& catalogue);

void tell_body_is_protected(App& app);

} // namespace ksw
