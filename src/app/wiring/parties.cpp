// What src/parties adds to the program.
#include "parties/parties.h"
#include "app/wiring.h"

namespace ksw {

void wire_parties(Wiring& wiring) {
    wiring.screens.v_import_driver_form = v_import_driver_form;
    wiring.screens.update_passenger_file = update_passenger_file;
}

} // namespace ksw
