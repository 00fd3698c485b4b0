// The menu commands that work on the main screen's client, or have no module of their own.
#pragma once

#include "shell/app.h"

namespace ksw {

void delete_a_client(App& app);
/// Limits the clients that the main screen walks through to one group of statuses.
void show_cases(App& app, CaseGroup group);
void mass_update_comments(App& app);

void office_location_setup(App& app);
void flush_printer(App& app);

// The reports on the current client.

void client_portfolio(App& app);
void case_summary(App& app);
void items_received_report(App& app);

} // namespace ksw
