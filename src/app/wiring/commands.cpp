// What src/mainscreen/commands adds to the program.
#include "mainscreen/commands/commands.h"

#include "app/wiring.h"

namespace ksw {

// Fills fields of Screens with the functions behind the main screen's commands; it calls none of
// them and adds no name for --run.
void wire_commands(Wiring& wiring) {
    Screens& screens = wiring.screens;
    screens.delete_client = delete_a_client;
    screens.flush_printer = flush_printer;
    screens.client_portfolio = client_portfolio;
    screens.case_summary = case_summary;
    screens.items_received_report = items_received_report;
    screens.show_cases = show_cases;
    screens.office_location_setup = office_location_setup;
    screens.mass_update_comments = mass_update_comments;
}

} // namespace ksw
