// What src/mainscreen adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_mainscreen(Wiring& /*wiring*/) {}

} // namespace ksw
