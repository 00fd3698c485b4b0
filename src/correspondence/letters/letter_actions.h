// What the letter screens do to the catalogue's current letter, questions and refusals included.
#pragma once

#include "shell/app.h"

namespace ksw {

/// False, and the user has been told, when the letter is gone.
[[nodiscard]] bool reread_letter(App& app, tables::Cursor& catalogue);

/// The letter body editor. What it saves is stored at once, for every desk.
void v_bodyedit(App& app, tables::Cursor& catalogue);
/// These two first ask for a description when the letter has none.
void modify_letter_body(App& app, tables::Cursor& catalogue);
void modify_letter_layout(App& app, tables::Cursor& catalogue);
/// Asks twice.
void ask_and_delete_letter(App& app, tables::Cursor& catalogue);

/// For a letter that has been produced: after a refusal the user may try `log` again, without printing the
/// letter a second time.
void log_until_done(App& app, const std::function<tables::Outcome()>& log);

void tell_body_is_protected(App& app);

} // namespace ksw
