// Tab 14: the settlement, and the passengers who are clients too.
#include "clientpages/records/passenger_list.h"
#include "clientpages/tabs/client_tabs.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Shows the settlement fields beside the passenger memo and lets the user jump to a passenger's
// own record. Each numbered button calls locate_passenger, which stops if the record is still
// being edited, takes one name out of the memo and searches by that name and the accident date.
// Only after a hit and a yes from the user does the page move to the other client.
void locate_passenger(CasePage& page, int number) {
    App& app = page.app;
    if (!outside_edit_mode(
            app, "Please SAVE or CANCEL changes made to this record before trying to locate Driver!"))
        return;
    // Buttons count from 1 and the list from 0, so button 3 reads entry 2. With fewer names than
    // that, value gives an empty string instead of failing.
    const QString name_line = passenger_name_lines(app.tables[auto_::pass_list]).value(number - 1);
    const RecordNumber found = find_passenger(app.tables.auto_, name_line, app.tables[auto_::accdate]);
    // Record number 0 means that no match was found.
    if (found == 0)
        tell_status(app,
                    "Could not locate passenger in your current files.\n\nHowever if improper procedures "
                    "were used during data entry, the passenger MAY STILL be in your files. Use other "
                    "methods of search.");
    else if (ask(app.ui, "Passenger found. Do you wish to go to that record at this time?",
                 "Locate Passenger"))
        page.go_to_client(found);
}

} // namespace

Page settlement_tab(CasePage& page) {
    const Column settlement{
        heading("Settlement Information"),
        Fields{{"File Closed  (Y/N)", yes_no(auto2::filefulclo)},
               {"Plt Satisfactorily Disbursed (Y/N)", yes_no(auto2::disbur_ok)},
               {"Disbursement Location", office_list(page, auto2::disbur_loc).width(22)},
               {"B.I. Settlement Ck Received (Y/N)", yes_no(auto2::setleckrcd)},
               dated(page, "Settlement Date", auto_::settledate),
               {"Storage Box #", text(auto2::storagebox)},
               {"Settlement Amount $", text(auto_::settleamt)}},
        note("A more complete and detailed list of related Settlement information can be found under the "
             "{ Money Matters } main menu option.")};
    Items go_to{"Goto"};
    // The number is captured by value because the loop is over long before a click, while the page
    // is held by reference and must outlive the buttons.
    for (int number = 1; number <= 4; ++number)
        go_to.push_back(button('#' + QString::number(number), [&page, number] {
                            locate_passenger(page, number);
                        }).compact());
    return Columns{settlement,
                   Column{heading("List of Passengers"),
                          note("( people who are also clients of this office )"),
                          memo(auto_::pass_list).called("List of Passengers").stretch(), Buttons(go_to)}};
}

} // namespace ksw
