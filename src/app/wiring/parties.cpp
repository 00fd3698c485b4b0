// What src/parties adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_parties(Wiring& /*wiring*/) {}

} // namespace ksw
