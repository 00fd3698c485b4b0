// What src/mainscreen adds to the program.
#include "app/wiring.h"
#include "mainscreen/find/find_form.h"
#include "mainscreen/main_screen.h"

namespace ksw {

void wire_mainscreen(Wiring& wiring) {
    wiring.screens.v_mainscr = v_mainscr;
    wiring.by_name["v_find_form_4pass"] = v_find_form_4pass;
}

} // namespace ksw
