// What src/money adds to the program.
#include "money/money.h"

#include "app/wiring.h"

namespace ksw {

void wire_money(Wiring& wiring) {
    wiring.screens.medical_specials = v_medspec2;
    wiring.screens.additional_expenses = v_add_expenses;
    wiring.screens.demands_and_offers = demands_and_offers;
    wiring.screens.final_disbursements = final_disbursements;
    wiring.by_name["v_medspec_pass"] = v_medspec_pass;
}

} // namespace ksw
