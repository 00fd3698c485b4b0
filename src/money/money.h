// The four steps of Money Matters, for the current client.
#pragma once

namespace ksw {

struct App;

void v_medspec2(App& app);
/// The same screen on the current `pass` row. A passenger's specials do not reach the sheet.
void v_medspec_pass(App& app);
void v_add_expenses(App& app);
void v_offers(App& app);
/// The disbursement sheet; its second page is `v_final2`.
void v_final(App& app);

// The last two steps as the menu offers them, behind the money right.
void demands_and_offers(App& app);
void final_disbursements(App& app);

/// What a settlement amount with a comma in it gets, since "25,000.00" would be read as 25.
void tell_no_comma(App& app);

} // namespace ksw
