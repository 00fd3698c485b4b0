// The screens that look after the library of letters as a whole. None of them asks for a password.
#pragma once

#include "shell/app.h"

namespace ksw {

/// Descriptions and sort numbers, and approval. Both end by bringing every sort number into its range and
/// turning the main screen to its first client.
void v_modi_let_form1(App& app);
void v_approve_let_form1(App& app);
/// The earlier form, for descriptions alone.
void modi_let_form1(App& app);

void v_export_form_letters(App& app);
void v_import_form_letters(App& app);

void signature_block(App& app);
void v_getletterhead(App& app);

} // namespace ksw
