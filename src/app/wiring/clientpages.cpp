// What src/clientpages adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_clientpages(Wiring& /*wiring*/) {}

} // namespace ksw
