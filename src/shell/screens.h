// How the shell, and any lower folder, reaches the screens of the folders above it. src/app fills the table.
#pragma once

#include "platform/forms/form.h"
#include "shell/app.h"

namespace ksw {

/// What others may ask of the open main screen, which is `App::main_screen`.
class MainScreenHandle {
public:
    virtual ~MainScreenHandle() = default;

    /// The main window shows it, and lets it grow beyond its 860 by 455 pixels.
    virtual forms::Form& form() = 0;
    /// Called once, when the form has been shown.
    virtual void open() = 0;
    /// The arrival at the row on which `auto` stands now.
    virtual void refresh_client_mainscr() = 0;
    /// Turns to the first tab of the client's pages.
    virtual void show_case_summary() = 0;
    /// For good: the shared tables are about to be closed, and the run ends afterwards.
    virtual void stop_timers() = 0;
    /// Before the user ends the run: whatever is being typed is settled with the user. False when the user
    /// stays.
    [[nodiscard]] virtual bool may_end_run() { return true; }
};

/// Call after moving `auto` to another client, or changing the client behind the main screen's back.
inline void refresh_client_mainscr(App& app) {
    if (app.main_screen)
        app.main_screen->refresh_client_mainscr();
}

inline void stop_mainscr_timers(App& app) {
    if (app.main_screen)
        app.main_screen->stop_timers();
}

using Command = std::function<void(App&)>;

/// A menu command is the whole of it, gates and notices included, except that the menu itself resets the
/// idle counter. An empty entry leaves its menu item disabled.
struct Screens {
    // Start-up.
    std::function<void(Desk&)> dbf_compare_form1; ///< From the splash screen, before there is a data folder.
    Command v_getpass_setup;                      ///< From the login: the shared tables are not open yet.
    Command v_chk_notes;
    std::function<std::unique_ptr<MainScreenHandle>(App&)> v_mainscr;

    /// The driver import itself, without the question of its menu command.
    Command v_import_driver_form;

    // File.
    Command update_passenger_file;
    Command scanned_documents;
    Command image_editor;
    Command delete_client;
    Command flush_printer;

    // Money Matters.
    Command medical_specials;
    Command additional_expenses;
    Command demands_and_offers;
    Command final_disbursements;

    // Reports.
    Command statute_report;
    Command duplicate_statutes;
    Command things_to_do_reports;
    Command letters_presumed_sent;
    Command case_report;
    Command unlimited_search;
    Command special_request_reports;
    Command client_portfolio;
    Command sr1_report;
    Command case_summary;
    Command items_received_report;

    // Utilities.
    std::function<void(App&, CaseGroup)> show_cases;
    Command reindex_databases;
    Command rolodex_setup;
    Command user_definable_setup;
    Command workforce_setup;
    Command change_supervisor_password;
    Command office_location_setup;
    Command ticklers_setup;
    Command delete_orphaned_tasks;
    Command expert_help;
    Command mass_update_comments;

    Command telephone;

    // Form Letters.
    Command create_form_letters;
    Command print_form_letters;
    Command modify_letter_descriptions;
    Command approve_letters;
    Command allow_underline;
    Command signature_block_setup;
    Command upload_letterhead;
    Command export_form_letters;
    Command import_form_letters;
};

} // namespace ksw
