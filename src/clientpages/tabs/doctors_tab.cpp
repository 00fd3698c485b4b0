// Tab 10: the client's doctors, one shown at a time, and the injuries.
#include "clientpages/records/child_rows.h"
#include "clientpages/records/doctors.h"
#include "clientpages/tabs/client_tabs.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// The check runs ahead of the action and asks the user to finish editing. The buttons built here
// show, add or delete a doctor, and so could change the shown row under unsaved typing. The "1 to
// 5" and "6 to 10" buttons are plain ones, since turning the list hands over no row.
Button idle_button(CasePage& page, const char* caption, Action action) {
    return button(caption, std::move(action)).before([&app = page.app] {
        return outside_edit_mode(app, "Please finish editing before selecting this option!  ");
    });
}

void update_doclist(CasePage& page) {
    page.visit.doctors.update(page.app.tables.clidocs, page.app.tables.auto_);
}

// The order of the tests matters. Without a row, has_doctor tells the user and the rest is
// skipped; a blank clinic name means that there is nothing to lose, so the question comes only for
// a doctor with a name.
bool may_replace_doctor(App& app) {
    return has_doctor(app) && (is_blank(app.tables.clidocs, clidocs::doc_clinic) ||
                               ask(app.ui, "Are You Sure You Want To Add/Change Existing Displayed Doctor?  ",
                                   "Select A New Doctor"));
}

// Without a client row nothing happens and nothing is said. The mark in the list is taken away
// only once the new row is stored, so a refusal leaves the list as it was.
void add_doctor(CasePage& page) {
    SharedTables& tables = page.app.tables;
    if (tables.auto_.has_row() && done(page.app.ui, add_placeholder_doctor(tables.clidocs, tables.auto_)))
        page.visit.doctors.unmark();
}

void delete_and_show_first(CasePage& page) {
    if (!delete_doctor(page.app))
        return;
    // The list is reset before it is read again, so that no slot of the deleted doctor is carried
    // over, and slot 1 is shown last because show works from the updated list. The assignment
    // keeps the same DoctorList object, on which the references held by the slot lines depend.
    page.visit.doctors = {};
    update_doclist(page);
    page.visit.doctors.show(1, page.app.tables.clidocs);
}

// While the shown row is a placeholder, the first test fails and the buttons do nothing, without a
// message. The message belongs to a turn that the list itself refuses.
void turn_list(CasePage& page, bool second_five) {
    if (!is_placeholder_doctor(page.app.tables.clidocs) && !page.visit.doctors.turn_to(second_five))
        tell_status(page.app, "This client does not have more than 5 docs/clinics entered!");
}

Item slot_line(CasePage& page, int slot) {
    // The functions below keep this reference for the life of the page, so the list may be given a
    // new value but must stay the same object within `page.visit`.
    DoctorList& list = page.visit.doctors;
    const QString number = QString::number(slot);
    const Item clinic = label([&list, slot] { return list.clinic(slot); })
                            .elided()
                            .background(Qt::white)
                            .named("doctor_slot" + number)
                            .visible_when([&list, slot] { return list.is_filled(slot); })
                            .stretch(100);
    // Showing a slot works on the shared clidocs table, the same one that the detail boxes, the
    // Rolodex transfer and the deletion use.
    const auto show = [&page, &list, slot] { list.show(slot, page.app.tables.clidocs); };
    return marked(
        Line{clinic, spacer(), idle_button(page, "Show", show).compact()},
        [&list, slot] { return list.is_marked(slot); }, chosen_tab_color, "doctor_marker" + number);
}

Item doctor_list(CasePage& page) {
    FieldLines lines{{label("Clinic/Hospital Name").bold()}};
    // Slots count from 1, and the names follow them: slot 3 has "doctor_slot3" and
    // "doctor_marker3".
    for (int slot = 1; slot <= DoctorList::slot_count; ++slot)
        lines.push_back({slot_line(page, slot)});
    return panel(Column{Fields(lines), spacer(),
                        Buttons{button("1 to 5 ", [&page] { turn_list(page, false); }),
                                button("6 to 10", [&page] { turn_list(page, true); })}},
                 colors::window)
        .stretch();
}

Box clinic_box(CasePage& page) {
    return text(clidocs::doc_clinic)
        .in(page.shown_clinic)
        .on_enter([&page] {
            // Only the shown text is emptied, so the user need not erase the placeholder's words
            // first. The row keeps them, and leaving the box drops the separate text again.
            if (is_placeholder_doctor(page.app.tables.clidocs))
                page.shown_clinic.show(Text::encode({}));
        })
        .on_leave([&page] { page.shown_clinic.drop(); });
}

} // namespace

FieldLines doctor_detail_lines() {
    return {{"Specialty", text(clidocs::doc_spec)},
            {"Address", text(clidocs::doc_add)},
            {"City", text(clidocs::doc_city)},
            {"State,Zipcode", text(clidocs::doc_stat), text(clidocs::doc_zip)},
            {"Phone #", phone(clidocs::doc_phon)}};
}

InjuryFacts injury_facts() {
    // One constant serves as the visible heading and as the memo's name in messages, so the two
    // cannot drift apart.
    constexpr auto injuries = "Type Of Injuries (enter below)";
    return {
        Fields{{"Client  Need Hospital (Y/N)", yes_no(auto_::taketohosp)},
               {"Client  Need Ambulance (Y/N)", yes_no(auto_::byambulanc)}},
        Column{injuries, memo(auto_::kindofinju).width(26).lines(2).called(injuries).stretch()}.stretch()};
}

// Only the presence of a row is tested, so a placeholder counts as a doctor here. Callers that
// must tell the two apart ask is_placeholder_doctor.
bool has_doctor(App& app) {
    if (app.tables.clidocs.has_row())
        return true;
    tell_status(app, "You have not added a doctor to this client yet! Process aborted!");
    return false;
}

bool delete_doctor(App& app) {
    if (!app.tables.clidocs.has_row()) {
        tell_status(app, "You are not sitting on a valid doctor entry! Process aborted!");
        return false;
    }
    // The row is detached only after a yes. No DoctorList is touched here, so a caller that shows
    // one must renew it when this returns true, as delete_and_show_first does.
    return ask(app.ui, "Are You Sure You Want To DELETE Displayed Doctor?", "Delete A Doctor") &&
           done(app.ui, detach_row(app.tables.clidocs));
}

Page doctors_tab(CasePage& page) {
    // The e-mail field is added to a copy, so that the transfer on this page fills it too while
    // the shared doctor_contact stays without it.
    Contact doctor = clidocs::doctor_contact;
    doctor.email = clidocs::doc_email;
    const Item transfer = rolodex_icon(page, doctor_transfer_tip, "Doctor", doctor).before([&page] {
        return may_replace_doctor(page.app);
    });
    const Column shown_doctor{
        fields_of({{{"Clinic Name", clinic_box(page), transfer}, {"Doctor's Name", text(clidocs::doc_name)}},
                   doctor_detail_lines(),
                   {{"Email", text(clidocs::doc_email)}}}),
        Buttons{idle_button(page, "Add New Doctor/Medical Provider", [&page] { add_doctor(page); }),
                idle_button(page, "Delete", [&page] { delete_and_show_first(page); })}};
    const InjuryFacts injuries = injury_facts();
    // The list is brought up to date whenever the page shows, so it follows a change of client
    // without a call from elsewhere.
    return updating(
        [&page] { update_doclist(page); },
        Column{Columns{Column{heading("Client Doctor Info."), injuries.questions}, injuries.description}
                   .stretch(),
               separator(), Columns{shown_doctor, doctor_list(page)}});
}

} // namespace ksw
