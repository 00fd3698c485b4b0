// What the pages forget, and when.
#include "clientpages/case_page.h"

#include "clientpages/notebook.h"
#include "data/client.h"

namespace ksw {

void CasePage::arrived() {
    end_edit();
    visit = {.is_passenger = is_passenger_client(app.tables.auto_)};
}

void CasePage::saved() {
    // Save did not add a note of one character, so its box stays as the user left it.
    const Edit note = is_entry(edit.new_note) ? Edit()
                                              : Edit{.new_note = edit.new_note,
                                                     .writing_note = edit.writing_note,
                                                     .in_note_box = edit.in_note_box};
    end_save_or_cancel();
    edit = note;
}

void CasePage::cancelled() {
    end_save_or_cancel();
    app.tables.auto_.sync_children();
    if (tabs.client == client_tab::doctors) {
        visit.doctors.update(app.tables.clidocs, app.tables.auto_);
        visit.doctors.show(1, app.tables.clidocs);
    }
}

void CasePage::end_save_or_cancel() {
    end_edit();
    visit.notebook_sought = visit.doctor_sought = false;
    app.state.brief_pass = false;
}

void CasePage::end_edit() {
    edit = {};
    shown_statute.drop();
    shown_clinic.drop();
}

} // namespace ksw
