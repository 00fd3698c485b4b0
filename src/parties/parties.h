// The pages about the other people of a case, the work-comp pages, and the import of a driver's data.
#pragma once

#include "clientpages/case_page.h"

namespace ksw {

forms::Page defendant_info_page(CasePage& page);
forms::Page witness_info_page(CasePage& page);

forms::Page work_comp_client_page(CasePage& page);
forms::Page work_comp_defendant_page(CasePage& page);

/// Modal: copies the accident of the driver whom the user picks into the current, stored client. Only an
/// import that went through sets `casenumfromlookup`, `caseinfo_lookup` and `caseinfo_lookup2`.
void v_import_driver_form(App& app);
/// The menu's way to that screen.
void update_passenger_file(App& app);

} // namespace ksw
