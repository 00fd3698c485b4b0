// The sample client's own two rows.
#include "data/client.h"
#include "data/keys.h"
#include "data/sample/contacts.h"
#include "data/sample/sample.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/tort_days.h"

namespace ksw {
namespace {

using namespace auto_;

// Adds the `auto` row and fills in the facts that the later steps read back: key, names, address,
// phone and dates. All dates but one in a text are reckoned from `today`, so the case looks
// equally recent whenever it is installed. If today is a Wednesday, the accident was 421 days ago;
// over a whole week that distance runs from 419 days on a Monday to 425 on a Sunday.
Record& add_client(NewRows& rows, QDate today) {
    // A Tuesday, so that the statute date, a whole number of weeks later, is a weekday too.
    const QDate accident = today.addDays(-today.dayOfWeek() + 2 - 60 * 7);
    // Three days after a Tuesday, so always a Friday.
    const QDate interview = accident.addDays(3);
    // The key is made from the interview at 9:30 and the case number from its year, as in
    // "24-0001". Being born on 1 January, 38 years before the year of the accident, makes the
    // client 38 on that day whatever its date, which is what `age` says. The wage figures agree as
    // well: 4,800 over 160 hours is 30 an hour, and 96 hours of that make the 2,880 in `wagesloss`
    // of the second row.
    Record& client = rows.add({{client_id, time_stamp_key(QDateTime(interview, QTime(9, 30)))},
                               {casenum, interview.toString(u"yy") + "-0001"},
                               {status, "Settled"},
                               {case_type, "Auto"},
                               {posincar, "Driver"},
                               {statincar, "D"},
                               {dateofinte, interview},
                               {accdate, accident},
                               {statute, accident.addDays(TortDays().tort1)},
                               {fileclamby, accident.addDays(180)},
                               {settledate, today.addDays(-21)},
                               {clilname, "Sample"},
                               {clifname, "Zavi"},
                               {climname, "Brindle"},
                               {title, "Mr."},
                               {socsecnum, "000-12-3456"},
                               {dob, QDate(accident.year() - 38, 1, 1)},
                               {age, 38},
                               {marstat, "M"},
                               {clidrnum, "Z4417093"},
                               {occupation, "Loom technician"},
                               {salary, 4800},
                               {avghrs_wk, 40},
                               {timefromwk, 96},
                               {empsupervi, sample_contact("Employer").person},
                               {pass_list, "Sample, Mirel Anouk\r\nDOB = 06/14/1990"},
                               {rela_name, "Odile Sample"},
                               {rela_rela, "Sister"},
                               {friendname, "Bram Tolliwick"}});
    // The field list has a place for the state, but the values that follow are only street, city,
    // zip and phone. The same holds for the other calls of `set_address`.
    set_address(client, {cliadd, clicity, clistate, clizip, phone}, "1427 Wrenfield Lane", "Larkmoor",
                "90812", "(555)555-0141");
    set_address(client, {rela_addr, rela_city, rela_stat, rela_zip, rela_phon}, "63 Saltmarsh Road",
                "Port Averil", "90822", "(555)555-0142");
    set_address(client, {friendaddr, friendcity, friendstat, friendzip, friendphon}, "908 Alder Walk",
                "Tamsin Ridge", "90843", "(555)555-0143");
    // Taken from the same contact as `empsupervi` above, so the supervisor belongs to the firm
    // named here.
    set_contact(client, employer, {empaddress, empcity, empstate, empzip, empteleno},
                sample_contact("Employer"));
    // The record belongs to `rows`; the caller goes on filling it through this reference.
    return client;
}

// Must run after `add_client`, because the car owner's address and phone and the year of the car
// are read from the row.
void fill_insurance_and_car(Row& client) {
    set_client_insurer(client, sample_contact("Insurance Company"));
    set_contact(client, cliinsagen, {cliagenadd, cliagencit, cliagensta, cliagenzip, cliagenpho},
                sample_contact("Insurance Agent"));
    // `clinsphone` is set after `set_client_insurer`, so this value stands whatever that call
    // wrote. The car is four years older than the accident: one in 2024 gives "2020", stored as
    // text. `mp_amt` and `medrecins` have the same figures, 5,000 and 2,500, as `medbillamt` and
    // `medrecamt` in the second row, so change them together.
    set_fields(client, {{clinsphone, "(555)555-0116@2204"},
                        {clipolinum, "HM-5520-1187"},
                        {cliclaimno, "HM-C-771204"},
                        {cliinsnaic, "00417"},
                        {typecover, "Full"},
                        {medcover, true},
                        {mp_amt, 5000},
                        {bi_amt, 30000},
                        {um_amt, 30000},
                        {pd_amt, 3500},
                        {co_amt, 500},
                        {c_col_cov, true},
                        {c_col_amt, 18000},
                        {c_lib_cov, true},
                        {reimburs, true},
                        {medrecins, 2500},
                        {carowner, "Zavi B. Sample"},
                        {carownadd, client[cliadd]},
                        {carownphon, client[phone]},
                        {carmake, "Halvard"},
                        {carbody, "Meridian sedan"},
                        {caryear, QString::number(client[accdate].year() - 4)},
                        {carlicense, "7ZVS214"},
                        {howdamaged, "Rear bumper, trunk lid and left quarter panel crushed"},
                        {damage_set, 6150},
                        {photo[1], "Client's bruising, third day"},
                        {photo[2], "Rear of client's car"},
                        {photo[3], "Left quarter panel"},
                        {photo[4], "The intersection, looking north"}});
}

// Tells one story across many fields: both cars head north in lane 2 of the same street, which
// fits a client struck from behind. Anyone who changes a direction, a lane or the account itself
// should check the rest, along with the damage and photo captions set in `fill_insurance_and_car`.
void fill_accident(Row& client) {
    set_fields(
        client,
        {{acctime, "05:40"},
         {ampm, "PM"},
         {accloca, "Larkmoor"},
         {accxstreet, "Quillon Avenue and Foundry Lane"},
         {strclion, "Quillon Avenue"},
         {clidirec, "North"},
         {clilane, "2"},
         {strdefon, "Quillon Avenue"},
         {defdirec, "North"},
         {deflane, "2"},
         {numauto, 3},
         {perinj, 2},
         {perdead, 0},
         {tripnature, "Driving home from work"},
         {accdetail1, "Client had been stopped at a red light for about ten seconds when the defendant's "
                      "delivery van struck his car from behind and pushed it into the crosswalk."},
         {accdetail2, "The road was dry and the light was good. The defendant told the officer that he had "
                      "been looking at his delivery list."},
         {repnum, "LPD-48213"},
         {citation, true},
         {citatowho, "Defendant / unsafe speed"},
         {witnessnam, "Ferris Ondway"},
         {witnes2nam, "Liesl Carbury"},
         {taketohosp, true},
         {byambulanc, true},
         {admittohos, false},
         {hospstayhr, "6"},
         {abulname, "Swiftwing Ambulance"},
         {kindofinju, "Neck and lower back strain, bruised left shoulder, headaches."},
         {doctorname, sample_contact("Doctor").person},
         {specialty, "Orthopedics"}});
    set_contact(client, polidept, {copadd, copcity, copstat, copzip, copphone}, sample_contact("Police"));
    set_contact(client, hospname, {hospadrres, hospcity, hospstate, hospzip, hospphone},
                sample_contact("Hospital"));
    // The same contact supplies `doctorname` above, so the doctor and the practice belong
    // together.
    set_contact(client, doc_comp, {doctoradd, doctorcity, doctorstat, doctorzip, doctorphon},
                sample_contact("Doctor"));
    // The addresses of the two witnesses named above, in the same order. The name and the address
    // are separate fields, so a change of witness touches both places.
    set_address(client, {witnessadd, witcity, witnesstat, witnesszip, witnesspho}, "22 Foundry Lane",
                "Larkmoor", "90813", "(555)555-0144");
    set_address(client, {witnes2add, wit2city, witnes2sta, witnes2zip, wit2phone}, "740 Tally Street",
                "Vesper Flats", "90861", "(555)555-0145");
}

// Sets 15 items to true and 6 to false, so that the list shows a case with some papers still
// lacking. `pass_id` is a flag of `auto2` here, not the key that the `pass` table has under that
// name.
void fill_checklist(Row& more) {
    using namespace auto2;
    for (const Flag& item :
         {driver_mb, driver_mr, driver_hr, driver_loe, driver_pic, driver_id, driver_poc, driver_re,
          driver_arr, driver_as, driver_pr, driver_ws, pass_mb, pass_mr, pass_id})
        more.set(item, true);
    // Written out as false instead of being left unset. An item must stand in one list only, since
    // this loop runs last and would win.
    for (const Flag& item : {driver_pa, driver_dv, pass_hr, pass_loe, pass_pic, pass_pa})
        more.set(item, false);
}

// Adds the `auto2` row that goes with `client`, under the same key. Both tables' field names are
// in scope here, so those that exist in both, such as `client_id` and `status`, are written with
// their table.
Record& add_second_row(NewRows& rows, const Row& client, const Staff& staff) {
    using namespace auto2;
    // Counts from the accident, a Tuesday, so `day(3)` is the Friday of the interview. Each offset
    // used below is a multiple of 7 or 3 more than one, which keeps the dates on Tuesdays and
    // Fridays: 182 is 26 weeks, and 304 is 43 weeks and 3 days. The largest, 399, is still at
    // least 20 days ago, because the accident lies 419 days back or more.
    const auto day = [&client](int after_accident) { return client[auto_::accdate].addDays(after_accident); };
    // Values that both rows hold, such as the statute date and the owner's city and zip, are
    // copied from `client` rather than typed again, so the two cannot drift apart. `setlckdate` is
    // 17 days after a settlement of 21 days ago, and so four days before today.
    Record& more = rows.add({{auto2::client_id, client[auto_::client_id]},
                             {statutex, client[statute]},
                             {govt, false},
                             {suit_date, day(304)},
                             {user4_6, day(318)},
                             {attorney, "Imre Halloway"},
                             {user3_3, "Answer filed; settled at mediation"},
                             {user3_5, "Petra Lindqvale"},
                             {user3_7, day(3)},
                             {user3_8, "Anselm Roake"},
                             {user4_8, day(210)},
                             {office_hdl, staff.office},
                             {cliphone2, "(555)555-0146"},
                             {english_sp, true},
                             {handledby, staff.initials},
                             {referal_bo, "Bram Tolliwick"},
                             {preparedby, "zavi.sample@mail.example"},
                             {wagesloss, 2880},
                             {agtclaimno, "PV-20931"},
                             {rent_cover, true},
                             {medrecamt, 2500},
                             {datereleas, day(182)},
                             {datebilled, day(189)},
                             {medbillamt, 5000},
                             {datereceiv, day(217)},
                             {carowncity, client[clicity]},
                             {carownstat, client[clistate]},
                             {carownzip, client[clizip]},
                             {bodyamount, 6480},
                             {stor_chrgs, 240},
                             {tow_chrgs, 185},
                             {lost_ofuse, 630},
                             {policefee, 24},
                             {auto2::cli_photo, true},
                             {cli_taken, "Petra Lindqvale"},
                             {vech_photo, true},
                             {vech_taken, "Rook Talvane"},
                             {auto2::status[1], day(3)},
                             {stat_text[1], "Retainer signed"},
                             {auto2::status[2], day(182)},
                             {stat_text[2], "Released from treatment"},
                             {auto2::status[3], day(399)},
                             {stat_text[3], "Mediation held"},
                             {user[1], "Prefers e-mail"},
                             {user[2], "Call after 5 p.m."},
                             {setleckrcd, true},
                             {setlckdate, client[settledate].addDays(17)},
                             {disbur_loc, staff.office},
                             {disbur_ok, false},
                             {filefulclo, false},
                             {storagebox, "B-14"},
                             {prepareddt, day(210)}});
    copy_name_key(client, more);
    set_contact(more, bodyshop, {bodyadd, bodycity, bodystate, bodyzip, bodyphone},
                sample_contact("Body Shop"));
    fill_checklist(more);
    return more;
}

} // namespace

// Builds the case from the client's row outwards. That row must come first, since every later step
// takes its key, dates or address from it.
void add_sample_case(NewRows& rows, const Staff& staff, QDate today) {
    // This reference stays in use while the calls below add more rows, so `NewRows` must not move
    // its records as it grows.
    Record& client = add_client(rows, today);
    fill_insurance_and_car(client);
    fill_accident(client);
    // The second row is complete before `add_sample_money` starts, because it is built as an
    // argument. That call may write to both rows, whereas the two after it can only read `client`,
    // so they see it in its final state.
    add_sample_money(rows, client, add_second_row(rows, client, staff));
    add_sample_parties(rows, client);
    add_sample_history(rows, client, staff, today);
}

} // namespace ksw
