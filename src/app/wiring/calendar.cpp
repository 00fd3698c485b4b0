// What src/calendar adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_calendar(Wiring& /*wiring*/) {}

} // namespace ksw
