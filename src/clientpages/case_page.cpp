// What the pages forget, and when.
#include "clientpages/case_page.h"

#include "data/client.h"

namespace ksw {

void CasePage::arrived() {
    end_edit();
    visit = {.is_passenger = is_passenger_client(app.tables.auto_)};
}

void CasePage::saved() {
    end_edit();
    visit.notebook_sought = visit.doctor_sought = false;
    app.state.brief_pass = false;
}

void CasePage::cancelled() {
    saved();
    app.tables.auto_.sync_children();
    if (tabs.client == client_tab::doctors) {
        visit.doctors.update(app.tables.clidocs, app.tables.auto_);
        visit.doctors.show(1, app.tables.clidocs);
    }
}

void CasePage::end_edit() {
    edit = {};
    shown_statute.drop();
    shown_clinic.drop();
}

} // namespace ksw
