// What src/admin adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_admin(Wiring& /*wiring*/) {}

} // namespace ksw
