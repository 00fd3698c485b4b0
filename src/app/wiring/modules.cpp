// What src/legacy/modules adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_modules(Wiring& /*wiring*/) {}

} // namespace ksw
