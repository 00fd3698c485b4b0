// The screens on which form letters are made, printed and accounted for. None of them asks for a password.
#pragma once

#include "shell/app.h"

namespace ksw {

/// Create, preview, modify and delete.
void v_form_let(App& app);
/// Print, view as PDF or export, and log.
void v_print_let(App& app);

/// The letters that were sent to the current client, as a PDF.
void view_letter_progress(App& app);
/// The same for many clients. It is modeless.
void v_letters_repo(App& app);
/// The earlier way to the current client's list, as a preview.
void v_letter_progress_form(App& app);

} // namespace ksw
