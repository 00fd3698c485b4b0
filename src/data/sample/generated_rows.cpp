// Fills the rows of invented clients. The dice are only rolled inside braces or in statements of their own,
// where the order of evaluation is the same for every compiler.
#include "data/sample/generated_rows.h"

#include "data/client.h"
#include "data/keys.h"
#include "data/new_rows.h"
#include "data/sample/contacts.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/clidocs.h"
#include "data/schema/comments.h"
#include "data/schema/defends.h"
#include "data/schema/expenses.h"
#include "data/schema/notes.h"
#include "data/schema/pass.h"
#include "data/standard_values.h"

namespace ksw {
namespace {

// Turns each invented client into rows of eight tables. A `fill_` function writes one row: the
// facts that tables must share come from the `InventedClient`, and the rest is rolled.
// `table_list` pairs each function with its table and the range of rows for a client, and the
// caller walks that list in order. The rolls in a function run in a fixed sequence, so adding,
// removing or moving one changes the later values of that table.
constexpr auto staff_initials = "OM";

// Repeats the names and the accident date under their `auto` field names, also in rows of the
// other tables that carry them.
void set_names(Row& row, const InventedClient& client) {
    set_fields(row, {{auto_::clilname, client.last},
                     {auto_::clifname, client.first},
                     {auto_::climname, client.middle},
                     {auto_::accdate, client.accident}});
}

void invent_address(Row& row, const AddressFields& fields, Dice& dice) {
    // The array's braces fix the order as street, city, zip, phone. Passed straight to
    // `set_address`, the four calls could run in any order, and the same seed could give different
    // addresses.
    const std::array<QString, 4> parts{dice.street(), dice.city(), dice.zip(), dice.phone()};
    set_address(row, fields, parts[0], parts[1], parts[2], parts[3]);
}

const SampleContact& any_clinic(Dice& dice) {
    // "Doctor" stands twice, so two rolls in five give one. The category is settled before the
    // second roll picks one of its first two contacts.
    const char* category = dice.pick({"Doctor", "Doctor", "Hospital", "Physical Therapy", "Chiro Clinic"});
    return sample_contact(category, dice.between(0, 1));
}

const SampleContact& any_insurer(Dice& dice) {
    return sample_contact("Insurance Company", dice.between(0, 2));
}

void fill_client(Row& row, const InventedClient& client, int, Dice& dice) {
    using namespace auto_;
    set_names(row, client);
    invent_address(row, {cliadd, clicity, clistate, clizip, phone}, dice);
    set_client_insurer(row, any_insurer(dice));
    // The list is evaluated from top to bottom. A case type other than the fixed "Auto" needs a
    // second roll, which is made only when the first one hits. The birth date lies 6,570 to 29,200
    // days before the accident; as leap days are not counted, the youngest client can be a few
    // days short of 18.
    set_fields(row,
               {{casenum, client.casenum},
                {status, client.status},
                {dateofinte, client.interview},
                {statute, client.statute},
                {case_type, dice.one_in(3) ? dice.pick(case_types()) : "Auto"},
                {posincar, dice.one_in(8) ? "Passenger" : "Driver"},
                {title, dice.pick({"Mr.", "Ms.", "Mrs"})},
                {dob, client.accident.addDays(-dice.between(18 * 365, 80 * 365))},
                {marstat, dice.pick({"M", "S", "W"})},
                {socsecnum, dice.code("000-##-####")},
                {clidrnum, dice.code("@#######")},
                {cliclaimno, dice.code("@@-######")},
                {clipolinum, dice.code("P-####-####")},
                {carlicense, dice.code("#@@@###")},
                {carmake, dice.pick({"Halvard", "Dunmore", "Serrin", "Okami"})},
                {employer, sample_contact("Employer", dice.between(0, 1)).company},
                {accloca, dice.city()},
                {kindofinju, dice.pick({"Neck and back strain.", "Fractured wrist.",
                                        "Concussion and bruises.", "Torn ligament in the left knee."})}});
    // Only settled clients get these two fields. The date is capped at today: someone interviewed
    // 40 days ago who rolls 90 would otherwise settle 50 days from now. The amount is a multiple
    // of 500 from 15,000 to 150,000.
    if (client.status == "Settled")
        set_fields(row,
                   {{settledate, std::min(client.today, client.interview.addDays(dice.between(90, 600)))},
                    {settleamt, QString::number(dice.between(30, 300) * 500)}});
}

void fill_second_row(Row& row, const InventedClient& client, int, Dice& dice) {
    using namespace auto2;
    set_names(row, client);
    set_fields(row, {{statutex, client.statute},
                     {govt, false},
                     {english_sp, !dice.one_in(6)},
                     {handledby, staff_initials},
                     {office_hdl, "Main Office"},
                     {attorney, dice.pick({"Imre Halloway", "Sunniva Marsh"})},
                     {user3_5, dice.pick({"Petra Lindqvale", "Anselm Roake", "Dov Kestenby"})}});
    // Counts down to 1, because the numbered fields start at 1. A roll of 0 leaves the row without
    // medical bills.
    for (int line = dice.between(0, 4); line > 0; --line) {
        const Decimal billed = Decimal::scaled(dice.between(20'000, 400'000), 2);
        // Between 60 and 100 percent of the bill, so it never exceeds it: 1,000 billed at 75
        // percent becomes 750.
        const Decimal reduced = (billed * dice.between(60, 100)).divided_by(100, 2);
        // Both totals are read while the list is built, before `set_fields` writes anything, so
        // each pass adds its line exactly once.
        set_fields(row, {{doc_hosp[line], any_clinic(dice).company},
                         {lien[line], dice.pick({"Y", "N"})},
                         {medbill[line], billed},
                         {totamt[line], reduced},
                         {allmedbill, row[allmedbill] + billed},
                         {alltotamt, row[alltotamt] + reduced}});
    }
}

void fill_defendant(Row& row, const InventedClient& client, int, Dice& dice) {
    using namespace defends;
    invent_address(row, {dradd, drcity, drstate, drzip, defdrphone}, dice);
    set_defendant_insurer(row, any_insurer(dice));
    // The case number ties the row to the client's `auto` row. A second defendant gets rolls of
    // its own and shares nothing else with the first by design of this list.
    set_fields(row, {{casenum, client.casenum},
                     {driver, dice.whole_name()},
                     {drage, dice.between(17, 85)},
                     {drlicnum, dice.code("@#######")},
                     {claimnum, dice.code("@@-####-####")},
                     {veclicnum, dice.code("#@@@###")}});
}

void fill_witness(Row& row, const InventedClient& client, int number, Dice& dice) {
    using namespace pass;
    set_names(row, client);
    invent_address(row, {passaddr, passcity, passstate, passzip, passphone}, dice);
    // Three hours apart, which is more than a day's clients span.
    set_fields(row, {{pass_id, time_stamp_key(client.added.addSecs(number * qint64{3 * 3600}))},
                     {passlname, dice.last_name()},
                     {passfname, dice.first_name()},
                     {passdob, client.accident.addDays(-dice.between(6 * 365, 80 * 365))},
                     {loc_in_car, dice.pick(witness_positions())},
                     {see_acc, !dice.one_in(4)}});
}

void fill_doctor(Row& row, const InventedClient& client, int, Dice& dice) {
    set_names(row, client);
    // Here `pass_id` holds the constant `main_client_doc`, whereas a row of `pass` holds a time
    // stamp in its field of that name.
    row.set(clidocs::pass_id, main_client_doc);
    set_doctor(row, any_clinic(dice));
}

void fill_notebook(Row& row, const InventedClient& client, int, Dice& dice) {
    set_names(row, client);
    // The names are set first, so they are already in the row that `notes_heading` receives.
    QString text = notes_heading(row);
    // Each entry brings its own line break in front, so a roll of 0 leaves just the heading, with
    // no blank line after it. The same sentence may come up twice.
    for (int entries = dice.between(0, 4); entries > 0; --entries)
        text +=
            QString("\r\n") + dice.pick({"Client called about the rental car.", "Left word for the adjuster.",
                                         "Treatment continues twice a week.", "Medical records requested."});
    row.set(comments::comments, text);
}

void fill_expenses(Row& row, const InventedClient& client, int, Dice& dice) {
    using namespace expenses;
    set_names(row, client);
    set_fields(row, exp_desc, default_expense_descriptions());
    for (int line = dice.between(1, 6); line <= exp_amt.size(); line += dice.between(2, 8)) {
        const Decimal amount = Decimal::scaled(dice.between(500, 45'000), 2);
        set_fields(row, {{exp_date[line], client.interview},
                         {exp_amt[line], amount},
                         {alltotexp, row[alltotexp] + amount}});
    }
}

void fill_task(Row& row, const InventedClient& client, int number, Dice& dice) {
    using namespace notes;
    // The first task falls on the statute date and costs no roll. The others fall 1 to 400 days
    // after the interview, so they may lie in the past or the future; `doneyet` below is true only
    // for days before today.
    const QDate due = number == 0 ? client.statute : client.interview.addDays(dice.between(1, 400));
    set_fields(row, {{cal_combo, client.last + ", " + client.first + ' ' + client.middle},
                     {notedate, due},
                     {line, statute_task},
                     {original, client.interview},
                     {who_input, staff_initials},
                     {doneyet, due < client.today},
                     {carrytask, false}});
    // The first row keeps `statute_task` as its text. Later rows go on and overwrite `line` and
    // `carrytask`.
    if (number == 0)
        return;
    set_fields(row, {{line, dice.pick({"Call client about treatment", "Order the police report",
                                       "Request medical records", "Follow up with the adjuster"})},
                     {person, dice.pick({staff_initials, "ALL"})},
                     {carrytask, dice.one_in(2)}});
    if (dice.one_in(2)) {
        // Half-hour steps from 8:00 to 16:30, so the last appointment ends at 17:00. A roll of 13
        // gives 14:30, stored as "02:30pm" in `begin`, "1430" in `extra1` and "03:00pm" in `end`.
        const QTime start = QTime(8, 0).addSecs(dice.between(0, 17) * 1800);
        set_fields(row, {{notes::begin, start.toString(u"hh:mmap")},
                         {extra1, start.toString(u"HHmm")},
                         {notes::end, start.addSecs(1800).toString(u"hh:mmap")}});
    }
}

// `auto` comes last: a run that was cut short then shows no client that lacks its rows.
constexpr std::array<GeneratedTable, 8> table_list{{{auto2::table, 1, 1, fill_second_row},
                                                    {defends::table, 1, 2, fill_defendant},
                                                    {pass::table, 0, 2, fill_witness},
                                                    {clidocs::table, 0, 3, fill_doctor},
                                                    {comments::table, 1, 1, fill_notebook},
                                                    {expenses::table, 0, 1, fill_expenses},
                                                    {notes::table, 1, 4, fill_task},
                                                    {auto_::table, 1, 1, fill_client}}};

} // namespace

// The span points at a constant that lives as long as the program, so callers may keep it. By the
// ranges in the list, a client gets from 5 to 15 rows in all.
std::span<const GeneratedTable> generated_tables() {
    return table_list;
}

} // namespace ksw
