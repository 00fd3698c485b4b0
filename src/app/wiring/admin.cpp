// What src/admin adds to the program.
#include "admin/admin.h"

#include "app/wiring.h"

namespace ksw {

// Stores the admin functions for later calls: those in Screens are reached through its fields,
// those in by_name through kestrowe --run, where v_startup asks for the master password before it
// opens one.
void wire_admin(Wiring& wiring) {
    Screens& screens = wiring.screens;
    screens.dbf_compare_form1 = dbf_compare_form1;
    screens.v_getpass_setup = v_getpass_setup;
    screens.reindex_databases = reindex_databases;
    screens.user_definable_setup = user_definable_setup;
    screens.workforce_setup = workforce_setup;
    screens.change_supervisor_password = change_supervisor_password;
    screens.expert_help = v_expert;

    wiring.by_name["update_ids"] = update_ids;
    wiring.by_name["data_chk"] = data_chk;
    wiring.by_name["testcolor"] = testcolor;
    wiring.by_name["copy_ksw_exe2_runtime_location"] = copy_ksw_exe2_runtime_location;
}

} // namespace ksw
