// The frame of the client tabs.
#include "clientpages/client_info_page.h"

#include "clientpages/tabs/client_tabs.h"
#include "shell/session.h"

namespace ksw {

using namespace forms;

Page client_info_page(CasePage& page) {
    App& app = page.app;
    std::vector<Tab> tabs;
    // The order has to match the numbers in `client_tab`, because a tab's number is its place
    // here: `notes_tab` stands eleventh and `client_tab::notes` is 11.
    for (const auto declare :
         {summary_tab, personal_tab, employer_tab, insurance_tab, coverages_tab, property_damage_tab,
          accident_tab, accident_details_tab, police_tab, doctors_tab, notes_tab, photos_tab,
          user_definable_tab, settlement_tab, checklist_tab, contacts_tab}) {
        const int number = static_cast<int>(tabs.size()) + 1;
        // `number` is captured by value, since it ends with each turn of the loop.
        tabs.push_back({.caption = QString::number(number), .page = declare(page), .enabled = [&app, number] {
                            return number == client_tab::personal || !app.state.iaminaddmode;
                        }});
    }
    // The constants count from 1 and the vector from 0.
    tabs[client_tab::doctors - 1].tip = doctor_transfer_tip;
    // Each showing of the tab lets the notebook be sought again.
    tabs[client_tab::notes - 1].on_show = [&page] { page.visit.notebook_sought = false; };
    tabs[client_tab::user_definable - 1].on_show = [&app] { app.tables.settings.refresh(); };
    // Leaving the tab ends the privilege grant.
    tabs[client_tab::user_definable - 1].on_hide = [&app] { app.state.brief_pass = false; };
    return Tabs(page.tabs.client, std::move(tabs)).marker(chosen_tab_color).on_click([&app] {
        reset_idle_counter(app);
    });
}

} // namespace ksw
