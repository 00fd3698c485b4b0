// Which gate guards which letter screen.
#include "correspondence/commands.h"

#include "correspondence/letters/letter_screens.h"
#include "correspondence/setup/setup_screens.h"
#include "data/file_names.h"
#include "data/marker_files.h"
#include "data/named_values.h"
#include "shell/gates.h"

namespace ksw {
namespace {

// && stops at the first refusal, so the password gate runs only after the right gate has passed.
bool right_and_password(App& app) {
    return privilege_right_gate(app) && privilege_password_gate(app);
}

/// Any desk may have switched it since the last letter.
void read_underline_switch(App& app) {
    // The state holds a copy of the marker's presence, only as fresh as the last call. Creating
    // and printing letters therefore both call this before their screen opens.
    app.state.ok2printunderline = has_marker(app.folder, marker::ok2printunderline);
}

} // namespace

void create_form_letters(App& app) {
    read_underline_switch(app);
    // While is_highest_security is false the screen opens without any gate; otherwise both the
    // right and the password are needed.
    if (!is_highest_security(app) || right_and_password(app))
        v_form_let(app);
}

void print_form_letters(App& app) {
    read_underline_switch(app);
    v_print_let(app);
}

void modify_letter_descriptions(App& app) {
    if (right_and_password(app))
        v_modi_let_form1(app);
}

void approve_letters(App& app) {
    if (master_password_gate_with_grace(app, GraceNotice::privilege))
        v_approve_let_form1(app);
}

void allow_underline(App& app) {
    // Yes writes the marker file with a named flag inside it, whereas No goes through set_marker
    // with false.
    if (forms::ask(app.ui, "Do you wish to allow special underline feature in our Retainer form letter?",
                   "Special Feature"))
        NamedValues()
            .set_flag("ok2printunderline", true)
            .write(path_in_folder(app.folder, marker::ok2printunderline));
    else
        set_marker(app.folder, marker::ok2printunderline, false);
    // Reads the folder again instead of copying the answer, so the state reflects what is really
    // stored there.
    read_underline_switch(app);
}

void signature_block_setup(App& app) {
    if (master_password_gate_with_grace(app, GraceNotice::priviledge))
        signature_block(app);
}

void upload_letterhead(App& app) {
    if (right_and_password(app))
        v_getletterhead(app);
}

void export_form_letters(App& app) {
    if (privilege_password_gate(app))
        v_export_form_letters(app);
}

void import_form_letters(App& app) {
    if (privilege_password_gate(app))
        v_import_form_letters(app);
}

} // namespace ksw
