// Tabs 4 and 5: the client's insurer and coverages, and the lock that keeps a passenger's from the driver's.
#include "clientpages/tabs/client_tabs.h"
#include "data/marker_files.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "shell/dialogs.h"
#include "shell/help.h"

namespace ksw {

using namespace forms;

namespace {

/// The messages speak of one passenger, but there is one lock for the whole office.
void offer_to_switch(CasePage& page, bool locked) {
    // `locked` is the state of the padlock that was clicked, not a fresh look at the marker. Both
    // the wording and the new state, its opposite, come from it.
    App& app = page.app;
    tell_status(app,
                QString("This passenger's record is %1 which means data in Tab 4 and Tab 5 %2 be altered "
                        "when you update from Driver's file. Normally, this update is a good thing.\n\n"
                        "However, if you have entered UNIQUE DATA on Tabs 4 & 5 for this Passenger, you "
                        "may not want it to be overwritten with the Driver's data.")
                    .arg(locked ? "LOCKED" : "UNLOCKED", locked ? "will NOT" : "can"));
    // The question always offers the opposite of the present state, so yes means "switch" in both
    // cases. Any other answer leaves the marker and the padlock alone.
    if (!v_yes_no_2(app, locked ? "Do You Want To ALLOW Changes to Tab 4 & 5 ?"
                                : "Do You Want to PROTECT Changes to Tabs 4 & 5?"))
        return;
    // The marker in the data folder is set first and the page's own copy after it, so the padlock
    // turns only when the setting has been written. A click on the closed padlock has `locked`
    // true: the marker is set to false, passenger_lock becomes false, and the open padlock shows.
    set_marker(app.folder, marker::lockpsgchanges, !locked);
    page.visit.passenger_lock = !locked;
    // Which padlock is visible depends on passenger_lock, so the form is refreshed before the user
    // reads the confirmation.
    page.form.refresh();
    tell_status(
        app, "Your changes have been noted and will remain in effect until you modify them in the future.");
}

Item padlocks(CasePage& page) {
    // Both icons are built and at most one is visible. A passenger_lock that is still empty equals
    // neither true nor false, so a client who is not a passenger gets no padlock.
    const auto padlock = [&page](const char* name, bool locked) -> Item {
        return icon_button(name, "Click for further information",
                           [&page, locked] { offer_to_switch(page, locked); })
            .named(name)
            .visible_when([&page, locked] { return page.visit.passenger_lock == locked; });
    };
    // The marker is looked up for passengers only, and a value already held is kept. A switch made
    // at another workstation therefore does not show until `page.visit` starts afresh.
    const auto look_up = [&page] {
        if (page.visit.is_passenger && !page.visit.passenger_lock)
            page.visit.passenger_lock = has_marker(page.app.folder, marker::lockpsgchanges);
    };
    return updating(look_up, Line{padlock("padlock_closed", true), padlock("padlock_open", false)});
}

} // namespace

// The field names without a prefix in this function come from auto_; those of the second row are
// written with auto2.
Page insurance_tab(CasePage& page) {
    using namespace auto_;
    // Each Contact names the fields that a Rolodex transfer can fill. The adjuster's includes the
    // company and the e-mail, while the agent's gives only address and person and leaves the other
    // members at their defaults. The same contacts supply the address lines below, which keeps
    // transfer and boxes on the same fields.
    const Contact adjuster{insurers_address, cliinsco, cliadjust, cliagemail};
    const Contact agent{.address = agents_address, .person = cliinsagen};
    const Fields company = fields_of(
        {{{"Client Insurance Co.", text(cliinsco).width(28)},
          {"Client Ins. Adjuster", text(cliadjust).width(28),
           rolodex_icon(page, "Transfer Client's Ins. Adjuster Info from Rolodex", "Insurance", adjuster)}},
         address_lines(adjuster.address),
         {{"E-mail or Fax #", text(cliagemail)},
          {"Policy #", text(clipolinum)},
          {"Claim #", text(cliclaimno)},
          {"Company NAIC #", text(cliinsnaic), help_icon(page.app, "naic")}}});
    const Fields agency = fields_of(
        {{{"Client Ins. Agent", text(cliinsagen).width(28),
           rolodex_icon(page, "Transfer Client's  Ins. Agent Info from Rolodex", "Insurance", agent)}},
         address_lines(agent.address),
         {{"Claim/Policy #", text(auto2::agtclaimno).then(cliadjust)}}});
    // This tab and the coverages tab each build their own padlocks, but both read the one
    // passenger_lock, so a switch made on either shows on both.
    return titled("Client's Insurance Adjuster / Agent Info.", {padlocks(page)}, Columns{company, agency});
}

Page coverages_tab(CasePage& page) {
    // The coverages are spread over two rows: rental coverage and everything about reimbursement
    // lie in auto2, the rest in auto_. Code that copies or clears coverages has to handle both.
    const Fields coverages{{"Med Pay  (PIP)     (Y/N)", yes_no(auto_::medcover)},
                           {"Med Pay  (PIP)   Amt $", amount(auto_::mp_amt)},
                           {"U.M.B.I. $", amount(auto_::bi_amt)},
                           {"U.M.P.D. $", amount(auto_::pd_amt)},
                           {"Deductible $", amount(auto_::co_amt)},
                           {"Collision (Y/N)", yes_no(auto_::c_col_cov)},
                           {"Collision $", amount(auto_::c_col_amt, "9999999.99")},
                           {"Liability Coverage (Y/N)", yes_no(auto_::c_lib_cov)},
                           {"Rental Coverage (Y/N)", yes_no(auto2::rent_cover)}};
    const Fields reimbursement{{"$ Reimbursable to Ins.", amount(auto2::medrecamt)},
                               dated(page, "Date of Release", auto2::datereleas),
                               dated(page, "Date Billed", auto2::datebilled),
                               {"Billed Amount", amount(auto2::medbillamt)},
                               dated(page, "Date Received", auto2::datereceiv)};
    return titled("Client Insurance Coverages / Med Pay", {padlocks(page), help_icon(page.app, "medpaypip")},
                  Column{Columns{coverages, reimbursement},
                         note("Note: Some states use the term Med Pay and others use PIP - essentially these "
                              "are the same.")});
}

} // namespace ksw
