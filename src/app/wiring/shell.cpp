// What src/shell adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_shell(Wiring& /*wiring*/) {}

} // namespace ksw
