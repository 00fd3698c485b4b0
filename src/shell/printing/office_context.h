// What a layout can read of the office: its tables without the passwords, and the state of the run.
#pragma once

#include "platform/reportwriter/compose/document.h"
#include "shell/printing/printing.h"

namespace ksw {

reportwriter::Context office_context(App& app, const Report& report);
/// Loads the report's layout and runs it, without any window. Throws what the report writer throws.
reportwriter::Document compose_report(App& app, const Report& report,
                                      const reportwriter::Progress& progress = {});

} // namespace ksw
