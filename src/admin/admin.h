// Setting the office up and looking after its tables: the screens, and the menu commands that guard them.
#pragma once

namespace ksw {

struct App;
struct Desk;

void v_userinput(App& app);
void v_superpass(App& app);
/// Opened from the login, before the shared tables are.
void v_getpass_setup(App& app);
/// The captions of the user-definable fields. Modeless.
void v_status(App& app);

/// Ends the run, unless it is cancelled.
void v_ndex(App& app);
/// Ends the run once a table has been picked.
void v_expert(App& app);
void dbf_compare_form1(Desk& desk);
void v_zap_append(Desk& desk);

void workforce_setup(App& app);
void change_supervisor_password(App& app);
void user_definable_setup(App& app);
void reindex_databases(App& app);

// For developers, who start them by name.
void update_ids(App& app);
void data_chk(App& app);
void testcolor(App& app);
void copy_ksw_exe2_runtime_location(App& app);

} // namespace ksw
