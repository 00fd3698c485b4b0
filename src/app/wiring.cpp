// Putting the folders' parts together.
#include "app/wiring.h"

namespace ksw {

// Passes one empty Wiring through the listed functions in turn; where two set the same entry, the
// later one stays.
Wiring wire_everything() {
    Wiring wiring;
    for (const auto wire :
         {wire_shell, wire_calendar, wire_correspondence, wire_money, wire_reports, wire_admin, wire_parties,
          wire_mainscreen, wire_commands, wire_caseentry, wire_modules})
        wire(wiring);
    return wiring;
}

} // namespace ksw
