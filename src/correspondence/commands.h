// The commands of the Form Letters menu: each screen behind its gates.
#pragma once

namespace ksw {

struct App;

void create_form_letters(App& app);
void print_form_letters(App& app);
void modify_letter_descriptions(App& app);
void approve_letters(App& app);
void allow_underline(App& app);
void signature_block_setup(App& app);
void upload_letterhead(App& app);
void export_form_letters(App& app);
void import_form_letters(App& app);

} // namespace ksw
