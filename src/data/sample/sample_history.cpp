// The office's work on the sample case: notes, tasks, letters, items received and the accident report.
#include "data/client.h"
#include "data/sample/sample.h"
#include "data/schema/auto.h"
#include "data/schema/comments.h"
#include "data/schema/items_rec.h"
#include "data/schema/let_prog.h"
#include "data/schema/notes.h"
#include "data/schema/sr1.h"
#include "data/standard_values.h"
#include "platform/fields/display.h"

namespace ksw {
namespace {

// Adds the office's side of the sample case to `rows`: a notebook, tasks, letters, a checklist of
// items and an accident report. Dates are mostly counted from those in the client row, so the
// pieces agree with each other and with the money and party rows. `client` is read and not
// changed, so its interview, accident, first offer, settlement and statute dates must be set
// beforehand. The four helpers pass nothing to one another.
void add_notebook(NewRows& rows, const Row& client, const Staff& staff) {
    QString text = notes_heading(client);
    // Appends to `text` by reference, so the entries stand in the order of the calls and the row
    // must be added after the last one.
    const auto note = [&](QDate day, const char* entry) {
        text += "\r\n\r\n---    " + date_text(day) + "    " + staff.initials + "\r\n" + entry;
    };
    note(client[auto_::dateofinte],
         "Met the client, who signed the retainer. He sees the orthopedist on Monday.");
    note(client[auto_::accdate].addDays(182),
         "Released from treatment. Still some stiffness in the mornings.");
    // fill_negotiation writes offdate[1] as day 224 after the accident, the day of the demand
    // letter in add_papers.
    note(client[auto_::offdate[1]], "Demand sent with all bills and the wage statement.");
    note(client[auto_::settledate], "Settled after mediation. The client agreed and signed the release.");
    copy_name_key(client,
                  rows.add({{comments::client_id, client[auto_::client_id]}, {comments::comments, text}}));
}

void add_tasks(NewRows& rows, const Row& client, const Staff& staff, QDate today) {
    using namespace notes;
    // `original` is three days before the earlier of `due` and `today`, so it never lies in the
    // future. If today is the 20th, a task due on the 27th gets the 17th and is open; one due on
    // the 13th gets the 10th and is done. A task due today is still open.
    const auto task = [&](QDate due, const char* text) -> Record& {
        return rows.add({{client_id, client[auto_::client_id]},
                         {cal_combo, full_name(client)},
                         {notedate, due},
                         {line, text},
                         {person, staff.initials},
                         {who_input, staff.initials},
                         {original, std::min(due, today).addDays(-3)},
                         {doneyet, due < today},
                         {carrytask, false}});
    };
    task(client[auto_::dateofinte].addDays(7), "Order the police report");
    task(client[auto_::settledate].addDays(7), "Confirm release was signed");
    // extra1 repeats the start time as four digits on the 24-hour clock: 10:00am is 1000 and
    // 02:00pm below is 1400. Change both together.
    set_fields(task(today, "Client signs the disbursement sheet"),
               {{notes::begin, "10:00am"},
                {notes::end, "10:30am"},
                {extra1, "1000"},
                {com[1], "Have the checks ready."},
                {com[2], "He will bring his identification."}});
    task(today.addDays(7), "Pay the medical liens");
    // These values replace the ones that `task` wrote, so the deadline has no person and dates
    // from the interview.
    set_fields(task(client[auto_::statute], statute_task),
               {{person, ""}, {original, client[auto_::dateofinte]}});
    // Replacing both the key and the name detaches this row from the client.
    set_fields(task(today, "Staff meeting"), {{client_id, general_purpose_task},
                                              {cal_combo, general_purpose_task},
                                              {person, "ALL"},
                                              {notes::begin, "02:00pm"},
                                              {notes::end, "03:00pm"},
                                              {extra1, "1400"}});
}

void add_papers(NewRows& rows, const Row& client, const Staff& staff) {
    const QString key = client[auto_::client_id];
    const auto day = [&client](int after_accident) { return client[auto_::accdate].addDays(after_accident); };
    for (const auto& [days, letter] :
         {std::pair{6, "LETTER OF REPRESENTATION"}, std::pair{184, "MEDICAL RECORDS REQUEST"},
          std::pair{224, "DEMAND LETTER"}})
        rows.add({{let_prog::client_id, key},
                  {let_prog::let_date, day(days)},
                  {let_prog::let_time, "11:15:00"},
                  {let_prog::let_descri, letter},
                  {let_prog::who_print, staff.initials}});

    Record& items = rows.add({{items_rec::client_id, key}, {items_rec::items_id, key}});
    set_fields(items, items_rec::itemdesc, default_item_names());
    // Only the first pair names its type; the others convert to it. Items not listed get no date
    // or initials.
    for (const auto& [item, days] :
         {std::pair{1, 20}, {3, 28}, {4, 14}, {7, 17}, {9, 35}, {11, 63}, {15, 196}})
        set_fields(items, {{items_rec::itemdate[item], date_text(day(days))},
                           {items_rec::item_int[item], staff.initials}});
}

void add_accident_report(NewRows& rows, const Row& client) {
    using namespace sr1;
    const QDate accident = client[auto_::accdate];
    // Both policies span twelve months around the accident: 4 before and 8 after, then 7 before
    // and 5 after. QDate::addMonths falls back to the end of a shorter month, so October 31 less 4
    // months is June 30. The birth date matches the age of 44 in add_defendants.
    Record& report = rows.add({{client_id, client[auto_::client_id]},
                               {num_vec, 2},
                               {ac_county, "Averil"},
                               {extra1, "0HVM4S21X0A004417"},
                               {pol_from, accident.addMonths(-4)},
                               {pol_to, accident.addMonths(8)},
                               {def_dob, accident.addYears(-44)},
                               {def_ins_fr, accident.addMonths(-7)},
                               {def_ins_to, accident.addMonths(5)},
                               {extra2, client[auto_::carowner]},
                               {extra3, client[auto_::carownadd]},
                               {extra4, "Larkmoor  CA  90812"},
                               {extra5, "Marrowby Freight Lines"},
                               {inj_death1, "Zavi Sample   1427 Wrenfield Lane  Larkmoor  CA  90812"},
                               {injdeath_2, "Tamsa Quenby   17 Heron Close  Larkmoor  CA  90812"}});
    // The boxes are text columns marked with an X. injury1 and driver_1 go with inj_death1,
    // injury_2 and pass_2 with injdeath_2.
    for (const Text& mark :
         {fatality_n, pr_prop_n, cli_stoped, c_damage_y, c_4_emp_n, c_ins_y, def_moving, def_dam_y, def_emp_y,
          def_ins_y, injury1, driver_1, in_yrve_1, injury_2, pass_2, in_yrve_2, op_n})
        report.set(mark, "X");
}

} // namespace

void add_sample_history(NewRows& rows, const Row& client, const Staff& staff, QDate today) {
    add_notebook(rows, client, staff);
    add_tasks(rows, client, staff, today);
    add_papers(rows, client, staff);
    add_accident_report(rows, client);
}

} // namespace ksw
