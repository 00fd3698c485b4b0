// What src/legacy/caseentry adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_caseentry(Wiring& /*wiring*/) {}

} // namespace ksw
