// The client tabs of a work-comp case. They show the personal-injury fields under captions of their own, so
// "Interpreter" is the government-claim flag and steers the statute, and a secondary body part makes the
// client a passenger.
#include "clientpages/index_page.h"
#include "clientpages/records/doctors.h"
#include "clientpages/statute_boxes.h"
#include "clientpages/tabs/client_tabs.h"
#include "clientpages/tabs/notes_parts.h"
#include "clientpages/tabs/status_rows.h"
#include "data/client.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/clidocs.h"
#include "data/schema/comments.h"
#include "data/standard_values.h"
#include "parties/parties.h"
#include "parties/party_list.h"
#include "platform/forms/caret.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

namespace {

// Ties a box to the statute display by kind of claim. The accident date uses this on the personal
// tab, while the overview tab shows the same field by rejection instead.
Box by_claim(CasePage& page, const Box& box) {
    return showing_statute(page, box, Interim::by_kind_of_claim);
}

Page overview_tab(CasePage& page) {
    App& app = page.app;
    // Assigns the flag in both directions. Leaving the box with a status that is neither open nor
    // in suit requests archiving; going back to an open status and leaving again withdraws the
    // request.
    const auto request_archive = [&app] {
        app.state.shall_i_archive = !is_open_or_in_suit(app.tables.auto_);
    };
    // The statute date itself is read-only and skipped by the Tab key. The accident date,
    // "Interpreter" and "Demand Letter" are the boxes here that are wrapped to show the statute.
    const Fields facts{
        {"Case Number", text(auto_::casenum).stays_when_full()},
        {"Accident Date", showing_statute(page, date(auto_::accdate), Interim::by_rejection)},
        {"Home Phone", phone(auto_::phone)},
        {"Cell / Message #", phone(auto_::empteleno)},
        {"Current Status", combo(auto_::status, work_comp_statuses()).on_leave(request_archive)},
        {"Interpreter (Y/N)", by_claim(page, yes_no(auto2::govt))},
        {"Counter Offer", date(auto2::suit_date)},
        {"Demand Letter", by_claim(page, date(auto2::dateofrej))},
        {"Statute Date", statute_box(page).read_only().no_tab()},
        {"Date Served", date(auto2::user4_6)},
        {"W.C.A.B. Number", text(auto_::cliclaimno).width(24)}};
    // The protection is applied box by box, not to the panel, so a box added here needs its own
    // `privileged`. The two "Date Assigned" boxes are separate fields: the first follows the case
    // manager, the second the negotiator.
    const Fields guarded{
        {"Brief Suit Comment", privileged(page, text(auto2::user3_3))},
        {"Case Mgr.", privileged(page, text(auto2::user3_5))},
        {"Date Assigned", privileged(page, date(auto2::user3_7))},
        {"Negotiator", privileged(page, text(auto2::user3_8))},
        {"Date Assigned", privileged(page, date(auto2::user4_8))},
        {"Office Location", privileged(page, office_list(page, auto2::office_hdl).width(24))}};
    const Item printer = printer_icon(app, "Print Index Report",
                                      [&app] { print_page(app, index_page(), AfterPrint::nothing); });
    return Columns{facts, Column{Line{spacer(), printer}, panel(guarded, colors::window)}};
}

// Several boxes repeat fields of the overview tab, such as the case number, accident date and
// "Interpreter", so an edit on either tab changes the same data. Captions and field names differ
// widely: "Weekly Wk Hrs" is stored in `handledby` and "Occupation" in `referal_bo`. Go by the
// field when tracing a value.
Page personal_data_tab(CasePage& page) {
    return Columns{Fields(name_and_address_lines(page, work_comp_titles())),
                   Fields{{"Case Number", text(auto_::casenum).stays_when_full()},
                          {"Accident Date", by_claim(page, date(auto_::accdate))},
                          {"Date Of Birth", date(auto_::dob)},
                          {"Marital Status", combo(auto_::marstat, marital_statuses())},
                          {"Interview Date", date(auto_::dateofinte)},
                          {"Soc Sec #", social_security_box()},
                          {"Earnings-Hourly", text(auto_::clidrnum)},
                          {"Weekly Wk Hrs", text(auto2::handledby).stays_when_full()},
                          {"Interpreter (Y/N)", by_claim(page, yes_no(auto2::govt))},
                          {"English ?", yes_no(auto2::english_sp)},
                          {"Occupation", text(auto2::referal_bo).stays_when_full()}}};
}

// The six captions are passed as a plain list without field names, so their order carries the
// meaning. The amount box is passed separately.
Page employment_tab(CasePage& page) {
    return Columns{Fields(employer_lines(page)),
                   Fields(job_lines({"Dates Employed", "Seasonal Work", "Season Months", "Pt Time-2nd job",
                                     "Hours -2nd job", "T.T.D. Rate"},
                                    amount(auto2::wagesloss)))};
}

Page injury_tab() {
    return Column{heading("Accident Details"), Line{"1.", memo(auto_::accdetail1).stretch()}.stretch(),
                  Line{"2.", memo(auto_::accdetail2).stretch()}.stretch(),
                  Fields{{"Body Part Injured", text(auto_::tripnature).width(50)},
                         {"Secondary Body Parts", text(auto_::posincar)}}};
}

// Makes sure of a first doctor, then appends another unless the current row is still unused. A row
// with neither clinic nor doctor name is reused, so repeated clicks do not pile up blank rows; a
// row with a clinic alone counts as used, and a new one is appended. If the first step fails, `&&`
// stops before the append.
void add_physician(App& app) {
    tables::Cursor& doctors = app.tables.clidocs;
    if (done(app.ui, ensure_doctor(doctors, app.tables.auto_)) &&
        !(doctors.has_row() && is_blank(doctors, clidocs::doc_clinic) &&
          is_blank(doctors, clidocs::doc_name)))
        append_doctor(doctors, app.tables.auto_);
}

Page physicians_tab(CasePage& page) {
    using namespace clidocs;
    App& app = page.app;
    // Gives a client without doctors a first row. A present row ends the test before `exchange`,
    // leaving the flag alone. Otherwise the flag is set at once, even when there is no client, so
    // that further updates during the visit do not try again.
    const auto seek_doctor = [&page, &tables = app.tables] {
        if (tables.clidocs.has_row() || std::exchange(page.visit.doctor_sought, true) ||
            !tables.auto_.has_row())
            return;
        // Since the flag is already set by now, a refusal is reported once and not repeated at the
        // next update.
        if (const tables::Outcome added = ensure_doctor(tables.clidocs, tables.auto_); !added)
            notice(page.app.ui, describe(added));
    };
    // Clearing the flag lets `seek_doctor` run again if the deletion left the client without a
    // doctor. A deletion that did not go through leaves it as it was.
    const auto remove = [&page] {
        if (delete_doctor(page.app))
            page.visit.doctor_sought = false;
    };
    const Item transfer =
        rolodex_icon(page, doctor_transfer_tip, "Doctor", clidocs::doctor_contact).before([&app] {
            return has_doctor(app);
        });
    const InjuryFacts injuries = injury_facts();
    // When `add_physician` reuses a blank row, nothing is appended, and the focus simply goes to
    // the clinic box of that row.
    const Button add = add_button(page, "Add New Doctor", doc_clinic, [&app] { add_physician(app); });
    const Columns shown{fields_of({{{"1st - PTP", text(doc_clinic), transfer}, {"2nd - PTP", text(doc_name)}},
                                   doctor_detail_lines()}),
                        Column{add, button("Delete", remove)},
                        Column{injuries.questions, injuries.description}.stretch()};
    return updating(
        seek_doctor,
        Column{shown, client_rows(page, app.tables.clidocs,
                                  {column("PTP - Address", doc_clinic, 22), column("Phone", doc_phon, 15),
                                   column("Doctor Name", doc_name, 18), column("Specialty", doc_spec, 12),
                                   column("Address", doc_add, 18), column("City", doc_city, 11),
                                   column("State", doc_stat, 5), column("Zipcode", doc_zip, 8)})});
}

Page comments_tab(CasePage& page) {
    const auto stamped = [&page](Box box) -> Box {
        return box
            .on_enter([&page] {
                // The stamp is taken on entering the box, so F8 types the time of entry and not
                // that of the key press. Both note boxes go through here, and leaving either one
                // turns the key off again.
                page.app.state.longdate = current_entry_stamp(page.app);
                page.edit.in_note_box = true;
            })
            .on_leave([&page] { page.edit.in_note_box = false; });
    };
    // The key belongs to the whole screen, and the other page set has a note box too.
    const auto type_stamp = [&page] {
        if (page.app.state.is_work_comp_case && page.edit.in_note_box)
            type_at_caret(page.form, page.app.state.longdate);
    };
    // The client's ID and the comment's ID come from two different tables and stand side by side,
    // so a mismatch between them can be seen.
    const Column content{
        Line{heading("Notes / Comments"), spacer(), "Client's ID #", text(auto_::client_id).display_only(),
             "Comment's ID #", text(comments::client_id).display_only()},
        stamped(notebook_box(page, page.selected_work_comp_notes)), stamped(new_note_box(page)),
        Line{
            button("Add New Comments", [&page] { begin_note(page, {}); }),
            button("Modify Comments", [&page] { page.edit.modifying_notes = v_password_form(page.app); }),
            gap(), label("F8 - Types Today's Date").color(colors::muted), spacer(),
            notes_printers(page, "Print Selected  ---", page.selected_work_comp_notes, AfterPrint::nothing)}};
    // The hot key needs the form, which exists only when the page is built, hence the custom item.
    // `type_stamp` and the tab are captured by value because this runs after `comments_tab` may
    // have returned.
    return custom([type_stamp, tab = with_notebook(page, content)](Form& form) {
        form.hot_key(Qt::Key_F8, type_stamp);
        return tab.build(form);
    });
}

Page status_tab(CasePage& page) {
    // Rows with captions of their own for work-comp cases. The number, not the position in the
    // list, selects the status row, which is why 17 and 19 can follow 8.
    constexpr std::array<std::pair<const char*, int>, 10> fixed_rows{{{"Application  for Adj.", 1},
                                                                      {"Third Party Review", 2},
                                                                      {"Claim Status", 3},
                                                                      {"AME/QME Objection", 4},
                                                                      {"Applicant QME Appt.", 5},
                                                                      {"AME Appt.", 6},
                                                                      {"Ins. Rep Letter", 7},
                                                                      {"WASE Statement", 8},
                                                                      {"Rehab Req.", 17},
                                                                      {"Rehab Closure", 19}}};
    std::array<FieldLines, 2> sheets;
    for (const auto& [caption, number] : fixed_rows)
        sheets[0].push_back(status_row(page, caption, number));
    // These are the numbers that `fixed_rows` leaves out: 1 to 8, 17 and 19 there, 9 to 16, 18 and
    // 20 here, so each of the twenty rows appears once. A number moved to one list must leave the
    // other. Captions here are looked up by number.
    for (const int number : {9, 10, 11, 12, 13, 14, 15, 16, 18, 20})
        sheets[1].push_back(status_row(page, status_caption(number), number));
    return status_sheets(page, page.tabs.work_comp_user_definable, sheets, AfterPrint::nothing);
}

} // namespace

Page work_comp_client_page(CasePage& page) {
    // The vector has as many slots as the number of the contacts tab, so that number must remain
    // the highest one used below. Slots that are not filled keep the "--" placeholder, which holds
    // the later tabs at their numbers.
    std::vector<Tab> tabs(client_tab::contacts, Tab{"--", spacer()});
    // Tab numbers start at 1 and slots at 0: number 3 fills `tabs[2]` and is labelled "3". The
    // returned reference lets the caller attach `on_show` after the placeholder has been replaced;
    // attached earlier, it would be overwritten.
    const auto put = [&tabs](int number, const Page& content) -> Tab& {
        return tabs[number - 1] = {QString::number(number), content};
    };
    put(client_tab::summary, overview_tab(page));
    put(client_tab::personal, personal_data_tab(page));
    put(client_tab::employer, employment_tab(page));
    put(client_tab::accident_details, injury_tab());
    put(client_tab::doctors, physicians_tab(page));
    // Clearing the flag whenever the tab is shown allows the notebook to be sought anew.
    put(client_tab::notes, comments_tab(page)).on_show = [&page] { page.visit.notebook_sought = false; };
    put(client_tab::user_definable, status_tab(page)).on_show = [&page] {
        page.app.tables.settings.refresh();
    };
    const OtherContacts contacts = other_contacts();
    put(client_tab::contacts, Columns{contacts.close_friend, contacts.relative});
    // The vector is moved away here, so `put`, which refers to it, must not be used after this
    // point.
    return Tabs(page.tabs.work_comp_client, std::move(tabs)).marker(chosen_tab_color);
}

} // namespace ksw
