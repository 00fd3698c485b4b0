// The screens for the letters' descriptions, sort numbers and approval.
#include "correspondence/letters/catalogue.h"
#include "correspondence/setup/catalogue_window.h"
#include "correspondence/setup/setup_screens.h"
#include "data/schema/form_let.h"
#include "shell/screens.h"

namespace ksw {

using namespace forms;

namespace {

// Offers three views of the letter catalogue, which differ in the columns that can be edited. The
// sort order and approval screens end in finish, which normalises the sort numbers and then, if no
// client edit is pending, turns the main screen to the first client. The screen for descriptions
// alone skips that step, as it does not show the sort numbers.
constexpr auto descriptions_title = "Form Letter Description Modifications";
constexpr QSize window_size{840, 400};

void finish(App& app) {
    // Runs even while a client is being edited, as only the move to another client has to wait. A
    // refusal is reported but does not stop the steps below.
    tell_if_refused(app.ui, normalise_sort_numbers(app.database));
    // A client with pending changes must stay in front of the Save that stores them.
    if (app.state.edit_mode || app.state.iaminaddmode)
        return;
    // The row has to move before the refresh, so that the main screen is drawn for the first
    // client.
    app.tables.auto_.first();
    refresh_client_mainscr(app);
}

} // namespace

void v_modi_let_form1(App& app) {
    CatalogueWindow(app, {.name = "v_modi_let_form1", .title = descriptions_title, .size = window_size})
        .run({.heading = "Modify Letter Descriptions & Sort Order / ID",
              .columns = edited_letter_columns(),
              .notice = {
                  "Use the  [Sort Order]  column to arrange or group your letters in a fashion that makes "
                  "sense to you.  Please use the numbers 1000 - 2000 to sort your letters.",
                  "Most offices place their most often used letters at the top of the list ( eg. lower "
                  "numbers).  The system will prevent and/or change any numbers that fall outside of the "
                  "1000-2000 range.",
                  "Multiple letters MAY have the SAME sort order number.  The best business practice "
                  "however is to make each number unique and leave gaps in your numbering sequencing."}});
    // The window above is a temporary, destroyed at the end of its statement. Its cursor on the
    // catalogue is therefore gone before the sort numbers are normalised.
    finish(app);
}

void v_approve_let_form1(App& app) {
    std::vector<GridColumn> columns = shown_letter_columns();
    // Description and sort order are for reading here; approval is the one column that can be
    // changed. PrintScreen::passes_approval in v_print_let.cpp reads this same field before a
    // letter goes out.
    columns.push_back(edited_column("Is Approved?", form_let::isapproved));
    CatalogueWindow(
        app,
        {.name = "v_approve_let_form1", .title = "Form Letter - Approval By Management", .size = window_size})
        .run({.heading = "Modify Approval Status for Printed Letters",
              .columns = columns,
              .notice = {
                  "Use the  [ Is Approved? ]  column to determine if a specific form letter is deemed ready "
                  "for general use (publication).  If the row item is checked, this means that the letter "
                  "can be printed by anyone in the office.",
                  "Your written communications with your Clients, Insurance Companies, Doctors etc. should "
                  "be checked by Management for grammatical errors and correct verbiage.  We therefore "
                  "require that a SUPERVISOR approves each letter before printing publication.",
                  "Please take the time to Approve or Disapprove your Form Letters.  A professional "
                  "appearance can only improve your income opportunities."}});
    finish(app);
}

void modi_let_form1(App& app) {
    // Relies on the description being the first column that edited_letter_columns returns; a new
    // order there would change what this screen edits. As no notice is given, the grid stands
    // alone, which suits the narrower window.
    CatalogueWindow(app, {.name = "modi_let_form1", .title = descriptions_title, .size = {380, 400}})
        .run({.heading = "Modify Letter Descriptions", .columns = {edited_letter_columns().front()}});
}

} // namespace ksw
