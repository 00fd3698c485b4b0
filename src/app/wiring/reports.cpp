// What src/reports adds to the program.
#include "reports/reports.h"

#include "app/wiring.h"

namespace ksw {

// Fills the report and document fields of Screens with functions for later calls, and adds no name
// for --run.
void wire_reports(Wiring& wiring) {
    Screens& screens = wiring.screens;
    screens.scanned_documents = v_scanned_docs;
    screens.image_editor = image_editor;
    screens.case_report = case_report;
    screens.unlimited_search = unlimited_search;
    screens.special_request_reports = v_special_reports_form;
    screens.sr1_report = v_sr1_;
}

} // namespace ksw
