// The boxes of the SR1 screen.
#include "reports/sr1/sr1_pages.h"

#include "data/schema/auto.h"
#include "data/schema/sr1.h"
#include "platform/forms/kit.h"

namespace ksw::reports {

using namespace forms;

namespace {

using Mark = std::pair<const char*, Text>;

/// One character that fills a box of the printed form, before its caption as on paper.
Item marks(std::initializer_list<Mark> boxes) {
    // Each box adds three items: the entry, its caption and a gap, so a Yes/No pair makes six. The
    // caption is given twice, once as the name of the entry and once as the visible label.
    Items line;
    for (const auto& [caption, field] : boxes)
        line.insert(line.end(), {text(field).upper().called(caption), label(caption), gap(6)});
    return Line(line);
}

// The two marks are separate fields, and nothing here makes them exclude each other: both may be
// filled, or neither. The result is a caption and one line of marks, which make up a row of
// Fields.
Items question(const char* caption, const Text& yes, const Text& no) {
    return {caption, marks({{"Yes", yes}, {"No", no}})};
}

/// Moving, stopped, parked, pedestrian, bicyclist and other.
Item what_the_party_did(const std::array<Text, 6>& fields) {
    // Captions and fields are matched by position alone. The third field passed always stands
    // before "Parked", and since all six have the same type, a wrong order would compile and put
    // the marks under wrong captions.
    return marks({{"Moving", fields[0]},
                  {"Stopped in Traffic", fields[1]},
                  {"Parked", fields[2]},
                  {"Pedestrian", fields[3]},
                  {"Bicyclist", fields[4]},
                  {"Other", fields[5]}});
}

// Both dates go into one Line, so the period takes a single cell beside its caption, as the marks
// of a question do.
Items policy_period(const Date& from, const Date& to) {
    return {"Insurance Policy Period", Line{"From", date(from), "To", date(to)}};
}

// The page mixes fields of the case, named with auto_, and fields of sr1. The screen that shows it
// picks the cursor by the field's table, so both kinds can stand in one row. The accident date is
// shown for reference only, while time, city and cross streets are edited in the case itself.
Page first_page(const Item& ampm) {
    using namespace sr1;
    return Column{
        group("Date and Location of Accident",
              Fields{{"Accident Date", date(auto_::accdate).read_only().no_tab(), "Time ",
                      text(auto_::acctime).mask("99:99"), "AM/PM", ampm, "Number Of Vehicles",
                      amount(num_vec, "99")},
                     question("Fatality", fatality_y, fatality_n),
                     {"Accident Location (City)", text(auto_::accloca), "County", text(ac_county)},
                     {"Accident Cross Streets", text(auto_::accxstreet)},
                     question("On Private Property", pr_prop_y, pr_prop_n)}),
        group("Reporting Party",
              Fields{{what_the_party_did({cli_moving, cli_stoped, cli_park, cli_ped, cli_bike, cli_other})},
                     {"Other (Explain)", text(cli_o_expl)},
                     question("Damage over $750", c_damage_y, c_damage_n),
                     question("Was Client driving while under scope of Employment", c_4_emp_y, c_4_emp_n),
                     {"Vehicle ID Number", text(extra1)}})};
}

// The policy holder's name at the foot, extra5, does not start blank for a client with a
// defendant: find_or_add_sr1_row fills it from the first defendant's ownerofvec when the row is
// made.
Page second_page() {
    using namespace sr1;
    return Column{
        group("Reporting Party", Fields{question("Was Liability Insurance In Effect", c_ins_y, c_ins_n),
                                        policy_period(pol_from, pol_to)}),
        group("Other Party",
              Fields{{what_the_party_did({def_moving, def_stop, def_park, def_ped, def_bike, def_other})},
                     {"Other (Explain)", text(def_o_expl)},
                     {"Defendant's Date Of Birth", date(def_dob)},
                     question("Damage over $750", def_dam_y, def_dam_n),
                     question("Was Def driving while under scope of Employment", def_emp_y, def_emp_n),
                     policy_period(def_ins_fr, def_ins_to),
                     question("Was Liability Insurance In Effect", def_ins_y, def_ins_n),
                     {"Policy Holder's Name", text(extra5)}})};
}

// third_page fills this by position with ten fields of one type, so the order of the members is
// part of the contract: moving one here without moving it in both lists there would tie boxes to
// the wrong fields without an error.
struct InjuredPerson {
    Text injury, fatal, name, under_18, driver, in_your_vehicle, bicyclist, passenger, in_other_vehicle,
        pedestrian;
};

// Both injured persons are laid out by this one function, so a change here reaches both groups.
// The ten fields appear as two marks, one wide entry and seven marks.
Item injured(const char* title, const InjuredPerson& person) {
    return group(title, Column{marks({{"Injury", person.injury}, {"Fatal", person.fatal}}),
                               Line{"Name and Address", text(person.name).width(70)},
                               marks({{"Under 18", person.under_18},
                                      {"Driver", person.driver},
                                      {"In Your Vehicle", person.in_your_vehicle},
                                      {"Bicyclist", person.bicyclist},
                                      {"Passenger", person.passenger},
                                      {"In Other Vehicle", person.in_other_vehicle},
                                      {"Pedestrian", person.pedestrian}})});
}

// The field names of the two persons do not follow one pattern, as injury1 beside injury_2 or
// inj_death1 beside injdeath_2, so neither list can be derived from the other. The first person's
// name starts out as the client's own name and address, put there by find_or_add_sr1_row; the
// second's is not filled in.
Page third_page() {
    using namespace sr1;
    return Column{injured("First Injured Person", {injury1, fatal1, inj_death1, under18_1, driver_1,
                                                   in_yrve_1, bike_1, pass_1, in_otve_1, ped_1}),
                  injured("Second Injured Person", {injury_2, fatal_2, injdeath_2, under18_2, driver_2,
                                                    in_yrve_2, bike_2, pass_2, in_otve_2, ped_2})};
}

// The empty Item holds the place of a caption, so that the second entry stands under the first;
// called still gives it a name. The three policy holder entries start with the car owner's name,
// address and town as the case had them when the row was made.
Page fourth_page() {
    using namespace sr1;
    return Column{group("Damage To Other Property (Telephone Poles, fences, livestock, etc.)",
                        Fields{{"(Other) Property Owner's Name and Address", text(other_prop).width(55)},
                               {Item(), text(dmg2other).width(55).called("Damage To Other Property")},
                               question("Damage over $750", op_y, op_n)}),
                  group("Policy Holder", Fields{{"Client's Policy Holder Name", text(extra2)},
                                                {"Client's Policy Holder's Address", text(extra3)},
                                                {"City, State, Zipcode", text(extra4)}})};
}

} // namespace

// Only the first page has a use for ampm, which is built by the caller because its changes are
// handled apart from those of the other entries.
std::vector<Tab> sr1_pages(const Item& ampm) {
    return {{"Page1", first_page(ampm)},
            {"Page2", second_page()},
            {"Page3", third_page()},
            {"Page4", fourth_page()}};
}

} // namespace ksw::reports
