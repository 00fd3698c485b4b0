// What the pages forget, and when.
#include "clientpages/case_page.h"

#include "data/client.h"

namespace ksw {

void CasePage::arrived() {
    edit = {};
    visit = {.is_passenger = is_passenger_client(app.tables.auto_)};
    for (tables::Cursor* child : {&app.tables.defends, &app.tables.pass, &app.tables.clidocs}) {
        if (!app.state.edit_mode && child->has_changes()) {
            child->revert();
            app.tables.auto_.sync_children();
        }
    }
}

void CasePage::saved() {
    edit = {};
    visit.notebook_sought = false;
    app.state.brief_pass = false;
}

void CasePage::cancelled() {
    saved();
    app.tables.auto_.sync_children();
    visit.show_6to10docs = false;
    visit.marked_doctor_slot = tabs.client == client_tab::doctors && app.tables.clidocs.has_row() ? 1 : 0;
}

} // namespace ksw
