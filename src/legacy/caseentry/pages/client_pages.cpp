// The older pages on the client's insurance, employment, injuries and doctors.
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/clidocs.h"
#include "legacy/caseentry/caseentry.h"
#include "legacy/caseentry/pages/pages.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;
using namespace auto_;

namespace {

// Opens the doctor editor after a yes; a no leaves the page as it was.
void new_doc(OlderScreens& older) {
    if (fox_yesno2(older.app, "Are You Sure You Want To Add/Edit", "Another Doctor For This Client?"))
        doc_add(older);
}

} // namespace

// The Rolodex button is given the same address, insurer and adjuster columns as the boxes, so a
// change to one list has to be made in the other. The Med Pay amount is the column that page 3
// shows as well; what is saved on one page appears on the other.
OlderPage page2(OlderScreens& older) {
    // One picture for the five coverage amounts: six digits before the point, so up to 999999.99.
    const auto cover = [](const Amount& field) { return amount(field, "999999.99"); };
    return {Column{fields_of({{{"Adjuster", text(cliadjust)},
                               {"Insurance Company", text(cliinsco)},
                               {"Policy #", text(clipolinum), "Claim #", text(cliclaimno)},
                               {"Phone #", long_phone(clinsphone)}},
                              address_fields(insurers_address)}),
                   group("Coverage",
                         Column{Line{"Med Pay (Y/N) ", yes_no(medcover), "Med Pay Amt. $ ", cover(mp_amt)},
                                Line{"Types Of Coverage (UM,BI,PI) ", text(typecover).upper()},
                                Line{"UM  $ ", cover(um_amt), "BI  $ ", cover(bi_amt), "PD  $ ",
                                     cover(pd_amt), "Deduct $ ", cover(co_amt)}})},
            {rolotrans(older, {insurers_address, cliinsco, cliadjust})}};
}

// The amount returned to the insurer is placed among the buttons, behind Save and Cancel. It is
// still a box of the same form, so it can be entered in edit mode alone and is saved with the
// rest. The agent's address and name go to the Rolodex button; the phone and the claim number have
// boxes of their own.
OlderPage page3(OlderScreens& older) {
    return {Column{group("Med Pay",
                         Columns{Fields{{"Reimbursable (Y/N) ", yes_no(reimburs)},
                                        {"Med Pay Amt $", amount(mp_amt, "9999999.99")},
                                        {"Date of Release", date(auto2::datereleas)}},
                                 Fields{{"Date Billed", date(auto2::datebilled)},
                                        {"Billed Amount", amount(auto2::medbillamt, "9999999.99")},
                                        {"Date Received", date(auto2::datereceiv)},
                                        {"Amt Returned To Client", amount(auto2::medrecamt, "999999.99")}}}),
                   group("Client's Agent",
                         fields_of({{{"Agent", text(cliinsagen), "Phone #", long_phone(cliagenpho)},
                                     {"Claim / Policy #", text(auto2::agtclaimno)}},
                                    address_fields(agents_address, "Zip")}))},
            {"Amt Returned To Ins Co", amount(medrecins, "999999.99"),
             rolotrans(older, {agents_address, cliinsagen})}};
}

// Mixes columns of both tables, as the wage loss is in `auto2` and the others are in `auto_`; one
// save writes both. The two boxes for hours have two digits before the point, so 99.99 is the most
// that either takes, and 120 hours of lost time would not fit.
OlderPage page4(OlderScreens& older) {
    return {fields_of({{{"Employer", text(employer), "Phone #", forms::phone(empteleno)},
                        {"Occupation", text(occupation)}},
                       address_fields(employer_contact.address),
                       {{"Salary", amount(salary, "9999999.99")},
                        {"Supervisor", text(empsupervi)},
                        {"Avg Hrs / Wk", amount(avghrs_wk, "99.99")},
                        {"Soc Sec #", text(socsecnum).mask("999-99-9999")},
                        {"Time Loss From\n Work (In Hours)", amount(timefromwk, "99.99")},
                        {"Total Wages Loss", amount(auto2::wagesloss, "99999.99")}}}),
            {rolotrans(older, employer_contact)}};
}

OlderPage page5(OlderScreens& older) {
    // Gathers the hospital's columns once, for the address boxes and the Rolodex button alike. The
    // phone is part of it and also has a box of its own beside the name.
    const Address hospital{hospadrres, hospcity, hospstate, hospzip, hospphone};
    // The first row is the one page 6 starts with, so a time of injury entered on either page is
    // the same value.
    return {fields_of({{time_of_accident(),
                        {"Taken To Hospital (Y/N)", yes_no(taketohosp), "Admitted (Y/N)", yes_no(admittohos),
                         "Time Spent \nIn Hospital -->", text(hospstayhr)},
                        {"Need Ambulance (Y/N)", yes_no(byambulanc), "Ambulance Name", text(abulname)},
                        {"Type Of Injuries", memo(kindofinju).lines(4)},
                        {"Hospital Name", text(hospname), "Phone #", forms::phone(hospphone)}},
                       address_fields(hospital, "Zipcode", "Hospital Address")}),
            {rolotrans(older, {hospital, hospname})}};
}

// The first doctor is held in the client's own record and edited in the boxes here. Further
// doctors are rows of `clidocs`: the page lists their clinics and leaves changes to the separate
// editor. The names are fetched by a callback and not once while the page is built, so the list
// can be read again after that editor has closed.
OlderPage page_11(OlderScreens& older) {
    const Address clinic{doctoradd, doctorcity, doctorstat, doctorzip, doctorphon};
    OlderPage page = with_further_rows(
        older,
        fields_of({{{"Doctor's Medical Clinic / Hospital Name", text(doc_comp)},
                    {"Phone #", forms::phone(doctorphon)},
                    {"Doctor's Name", text(doctorname)},
                    {"Specialty", text(specialty)}},
                   address_fields(clinic)}),
        {.caption = "If Client Is Seeing More Than One Doctor, Other Doctors Are\nListed Below:",
         .names = [&older] { return linked_names(older, clidocs::doc_clinic); },
         .button = "&Add/Edit Additional Doctors",
         .editor = [&older] { new_doc(older); }});
    // Added after `with_further_rows` has returned, so it stands behind whatever buttons that has
    // already put on the page. It fills the first doctor's columns, not a row of `clidocs`.
    page.beside_buttons.push_back(rolotrans(older, {clinic, doc_comp, doctorname}));
    return page;
}

} // namespace ksw
