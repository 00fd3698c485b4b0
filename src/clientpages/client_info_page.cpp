// The frame of the client tabs.
#include "clientpages/client_info_page.h"

#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "platform/forms/kit.h"

namespace ksw {

using namespace forms;

Page client_info_page(CasePage& page) {
    const Fields personal{{"Cli. Last Name", text(auto_::clilname)},
                          {"Cli. First Name", text(auto_::clifname)},
                          {"Case Number", text(auto_::casenum)},
                          {"Accident Date", date(auto_::accdate)}};
    return Tabs(page.tabs.client, {{"1", Fields{{"Statute Date", date(auto_::statute)}}}, {"2", personal}})
        .marker(chosen_tab_color);
}

} // namespace ksw
