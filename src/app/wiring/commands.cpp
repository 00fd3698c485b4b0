// What src/mainscreen/commands adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_commands(Wiring& /*wiring*/) {}

} // namespace ksw
