// What src/correspondence adds to the program.
#include "app/wiring.h"

namespace ksw {

void wire_correspondence(Wiring& /*wiring*/) {}

} // namespace ksw
