// The other people of the sample case: defendants, a passenger, a witness and the doctors.
#include "data/client.h"
#include "data/keys.h"
#include "data/sample/contacts.h"
#include "data/sample/sample.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "data/schema/defends.h"
#include "data/schema/pass.h"
#include "data/standard_values.h"

namespace ksw {
namespace {

// Fills in the people around the client: two defendants, the client's three doctors, a passenger,
// a bystander and the passenger's doctor. Each row carries the client's key, and companies are
// looked up with sample_contact, so the same firm or clinic reads alike wherever it appears. The
// passenger's key ties her to her doctor: add_witnesses returns it and add_doctor stores it in
// pass_id. The client row is read and not changed, and its key, case number, accident date and
// interview date must already be set.
void add_defendants(NewRows& rows, const Row& client) {
    using namespace defends;
    // This one contact serves three times: as owner of the van, as the driver's employer and as
    // the second defendant.
    const SampleContact& firm = sample_contact("Employer", 1);
    // The age of 44 has to agree with def_dob in the accident report, which lies 44 years before
    // the accident. The van's year follows the accident date as well: an accident in 2020 gives a
    // 2014 van, stored as text.
    Record& van_driver = rows.add({{client_id, client[auto_::client_id]},
                                   {casenum, client[auto_::casenum]},
                                   {driver, "Corvin Ashgrave"},
                                   {drage, 44},
                                   {drlicnum, "C9082215"},
                                   {ajdirline, "(555)555-0151@318"},
                                   {policynum, "CW-88-40412"},
                                   {claimnum, "CW-2290-5518"},
                                   {definsnaic, "00982"},
                                   {defins_fax, "(555)555-0152"},
                                   {def_mp_yn, true},
                                   {def_mpamt, 2000},
                                   {d_lib_cov, true},
                                   {d_pol_lim, "100,000/300,000"},
                                   {d_lib_pd, 50000},
                                   {d_umbrella, 1000000},
                                   {govorbus, "B"},
                                   {vehmake, "Dunmore"},
                                   {vecmod, "Carrier van"},
                                   {vecyear, QString::number(client[auto_::accdate].year() - 6)},
                                   {veclicnum, "4MFL882"},
                                   {veccolor, "White"},
                                   {empresp, true}});
    // The columns run street, city, state, zip, phone, but the call passes no state, so that value
    // has to come from set_address itself.
    set_address(van_driver, {dradd, drcity, drstate, drzip, defdrphone}, "311 Kiln Street", "Vesper Flats",
                "90860", "(555)555-0153");
    // The number picks one of several contacts in a category. The driver takes insurer 1 and the
    // company insurer 2, and each row has its own policy and claim numbers to go with it.
    set_defendant_insurer(van_driver, sample_contact("Insurance Company", 1));
    set_contact(van_driver, ownerofvec, {ownadd, defowncity, ownsta, ownzip, ownpho}, firm);
    set_contact(van_driver, defempler, {defempadd, defempcity, defempstat, defempzip, emppho}, firm);

    Record& company = rows.add({{client_id, client[auto_::client_id]},
                                {casenum, client[auto_::casenum]},
                                {policynum, "SI-7741-09"},
                                {claimnum, "SI-660142"},
                                {d_lib_cov, true},
                                {d_pol_lim, "1,000,000"}});
    // A defendant's name belongs in `driver` even when it is a company, so the firm's name and
    // address go into the columns that hold a person's in the first row.
    set_contact(company, driver, {dradd, drcity, drstate, drzip, defdrphone}, firm);
    set_defendant_insurer(company, sample_contact("Insurance Company", 2));
}

// `whose` becomes the row's pass_id: main_client_doc for the client's own doctors, or a
// passenger's key. The name key is copied from the client in both cases, so pass_id is what tells
// whose doctor it is.
void add_doctor(NewRows& rows, const Row& client, const QString& whose, const char* category,
                const char* specialty) {
    Record& doctor = rows.add({{clidocs::client_id, client[auto_::client_id]},
                               {clidocs::pass_id, whose},
                               {clidocs::doc_spec, specialty}});
    set_doctor(doctor, sample_contact(category));
    copy_name_key(client, doctor);
}

/// Returns the passenger's key.
QString add_witnesses(NewRows& rows, const Row& client) {
    using namespace pass;
    // Keys are time stamps on the interview day, 10:05 for the passenger and 10:12 for the
    // bystander. The minutes must differ, or the two rows would share a key, and must stay below
    // 60 for QTime to be valid.
    const auto key = [&client](int minute) {
        return time_stamp_key(QDateTime(client[auto_::dateofinte], QTime(10, minute)));
    };
    // The totals 640 and 500 repeat the single medical line and are typed in, not summed. A second
    // line would need both changed by hand.
    Record& passenger =
        rows.add({{client_id, client[auto_::client_id]},
                  {pass_id, key(5)},
                  {passlname, "Quenby"},
                  {passfname, "Tamsa"},
                  {passmname, "Rue"},
                  {passdob, QDate(1992, 9, 3)},
                  {passdrlic, "Q2210876"},
                  {passsocsec, "000-45-6789"},
                  {passoccupa, "Dye mixer"},
                  {passsalary, 3900},
                  {supervisor, sample_contact("Employer").person},
                  {timefromwk, "2 days"},
                  {see_acc, true},
                  {loc_in_car, "Right Back Pass"},
                  {exit_car, true},
                  {talk2drivr, true},
                  {talk2drivrd, "He said that he was sorry and had not seen the light change."},
                  {talk2pol, true},
                  {talk2pold, "Told the officer that their car had been standing still."},
                  {talk2pm, true},
                  {talk2pmd, "Reported a stiff neck and declined transport."},
                  {talk2wit, false},
                  {doc_hosp[1], sample_contact("Chiro Clinic").company},
                  {lien[1], "Y"},
                  {medrepo[1], "Y"},
                  {medbill[1], 640},
                  {totamt[1], 500},
                  {allmedbill, 640},
                  {alltotamt, 500}});
    set_address(passenger, {passaddr, passcity, passstate, passzip, passphone}, "17 Heron Close", "Larkmoor",
                "90812", "(555)555-0154");
    // Asks for the category without a number, unlike the defendants' firm. The supervisor above
    // comes from the same call, so the person and the company belong together.
    set_contact(passenger, passemploy, {passempadd, passempcit, passempsta, passempzip, passemptel},
                sample_contact("Employer"));

    // Bystanders share the table with passengers and are told apart by loc_in_car. No medical
    // lines are set here.
    Record& bystander = rows.add({{client_id, client[auto_::client_id]},
                                  {pass_id, key(12)},
                                  {passlname, "Drummel"},
                                  {passfname, "Osric"},
                                  {passdob, QDate(1961, 2, 17)},
                                  {passoccupa, "Retired"},
                                  {see_acc, true},
                                  {loc_in_car, "Just a Witness"},
                                  {talk2drivr, false},
                                  {talk2pol, true},
                                  {talk2pold, "Said that the van never braked."},
                                  {talk2pm, false},
                                  {talk2wit, true},
                                  {talk2witd, "Exchanged telephone numbers with Ms. Quenby."}});
    set_address(bystander, {passaddr, passcity, passstate, passzip, passphone}, "402 Quillon Avenue",
                "Larkmoor", "90811", "(555)555-0155");
    copy_name_key(client, passenger);
    copy_name_key(client, bystander);
    // `passenger` is read after the bystander was added, so adding a row must not invalidate
    // earlier references.
    return passenger[pass_id];
}

} // namespace

void add_sample_parties(NewRows& rows, const Row& client) {
    add_defendants(rows, client);
    add_doctor(rows, client, main_client_doc, "Doctor", "Orthopedics");
    add_doctor(rows, client, main_client_doc, "Hospital", "Emergency");
    add_doctor(rows, client, main_client_doc, "Physical Therapy", "Physical therapy");
    // The argument is evaluated before add_doctor starts, so the passenger and the bystander are
    // added first and the key exists when the doctor's row needs it.
    add_doctor(rows, client, add_witnesses(rows, client), "Chiro Clinic", "Chiropractic");
}

} // namespace ksw
