// The reports, searches and document screens, and the menu commands that lead to them.
#pragma once

#include "shell/app.h"

namespace ksw {

/// Asks for the order of the report, and then for its criteria.
void case_report(App& app);
/// Behind the master password. The client that it finds becomes the current one.
void unlimited_search(App& app);
/// Modeless.
void v_special_reports_form(App& app);
/// The current client's SR1 accident report.
void v_sr1_(App& app);
/// The current client's documents.
void v_scanned_docs(App& app);
/// Where the scanner is chosen: in the office's image program, or else from a list.
void image_editor(App& app);

} // namespace ksw
