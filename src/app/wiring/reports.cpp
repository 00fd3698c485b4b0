// What src/reports adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_reports(Wiring& /*wiring*/) {}

} // namespace ksw
