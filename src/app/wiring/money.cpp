// What src/money adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_money(Wiring& /*wiring*/) {}

} // namespace ksw
