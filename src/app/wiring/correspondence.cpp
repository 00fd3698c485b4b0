// What src/correspondence adds to the program.
#include "app/wiring.h"
#include "correspondence/commands.h"
#include "correspondence/contacts/v_rolodex.h"
#include "correspondence/envelopes/v_envelope.h"
#include "correspondence/letters/letter_screens.h"
#include "correspondence/setup/setup_screens.h"
#include "correspondence/telephone/message_browser.h"
#include "correspondence/telephone/message_printing.h"

namespace ksw {

// Connects letters, contacts, telephone messages and envelopes to the program. The fields of
// Screens serve callers that hold the desk's screens, while the four names in by_name are what a
// user can type after --run. Nothing is opened here; the functions are only stored.
void wire_correspondence(Wiring& wiring) {
    Screens& screens = wiring.screens;
    screens.letters_presumed_sent = v_letters_repo;
    screens.rolodex_setup = v_rolodex_code;
    screens.telephone = v_tele;
    screens.create_form_letters = create_form_letters;
    screens.print_form_letters = print_form_letters;
    screens.modify_letter_descriptions = modify_letter_descriptions;
    screens.approve_letters = approve_letters;
    screens.allow_underline = allow_underline;
    screens.signature_block_setup = signature_block_setup;
    screens.upload_letterhead = upload_letterhead;
    screens.export_form_letters = export_form_letters;
    screens.import_form_letters = import_form_letters;

    // Wrapped so that v_envelope is called with the App alone, which is how a Command is called.
    wiring.by_name["v_envelope"] = [](App& app) { v_envelope(app); };
    wiring.by_name["v_telecrit"] = v_telecrit;
    wiring.by_name["v_letter_progress_form"] = v_letter_progress_form;
    wiring.by_name["modi_let_form1"] = modi_let_form1;
}

} // namespace ksw
