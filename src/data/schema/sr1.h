// The SR1 accident report: one row for each client. A field of one character is a mark in a box.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::sr1 {

inline constexpr std::string_view table = "sr1";

inline constexpr Text client_id{table, "client_id", width::key};

// The accident and the reporting party.
inline constexpr Number num_vec{table, "num_vec", 2};
inline constexpr Text fatality_y{table, "fatality_y", 1};
inline constexpr Text fatality_n{table, "fatality_n", 1};
inline constexpr Text ac_county{table, "ac_county", 25};
inline constexpr Text pr_prop_y{table, "pr_prop_y", 1}; // on private property
inline constexpr Text pr_prop_n{table, "pr_prop_n", 1};
inline constexpr Text cli_moving{table, "cli_moving", 1};
inline constexpr Text cli_stoped{table, "cli_stoped", 1};
inline constexpr Text cli_park{table, "cli_park", 1};
inline constexpr Text cli_ped{table, "cli_ped", 1};
inline constexpr Text cli_bike{table, "cli_bike", 1};
inline constexpr Text cli_other{table, "cli_other", 1};
inline constexpr Text cli_o_expl{table, "cli_o_expl", 30};
inline constexpr Text c_damage_y{table, "c_damage_y", 1};
inline constexpr Text c_damage_n{table, "c_damage_n", 1};
inline constexpr Text c_4_emp_y{table, "c_4_emp_y", 1}; // driving for an employer
inline constexpr Text c_4_emp_n{table, "c_4_emp_n", 1};
inline constexpr Text extra1{table, "extra1", 20}; // vehicle identification number
inline constexpr Text c_ins_y{table, "c_ins_y", 1};
inline constexpr Text c_ins_n{table, "c_ins_n", 1};
inline constexpr Date pol_from{table, "pol_from"};
inline constexpr Date pol_to{table, "pol_to"};
inline constexpr Text extra2{table, "extra2", width::name}; // the client's policy holder
inline constexpr Text extra3{table, "extra3", width::street};
inline constexpr Text extra4{table, "extra4", 36}; // city, state and zip

// The other party.
inline constexpr Text def_moving{table, "def_moving", 1};
inline constexpr Text def_stop{table, "def_stop", 1};
inline constexpr Text def_park{table, "def_park", 1};
inline constexpr Text def_ped{table, "def_ped", 1};
inline constexpr Text def_bike{table, "def_bike", 1};
inline constexpr Text def_other{table, "def_other", 1};
inline constexpr Text def_o_expl{table, "def_o_expl", 30};
inline constexpr Date def_dob{table, "def_dob"};
inline constexpr Text def_dam_y{table, "def_dam_y", 1};
inline constexpr Text def_dam_n{table, "def_dam_n", 1};
inline constexpr Text def_emp_y{table, "def_emp_y", 1};
inline constexpr Text def_emp_n{table, "def_emp_n", 1};
inline constexpr Text def_ins_y{table, "def_ins_y", 1};
inline constexpr Text def_ins_n{table, "def_ins_n", 1};
inline constexpr Date def_ins_fr{table, "def_ins_fr"};
inline constexpr Date def_ins_to{table, "def_ins_to"};
inline constexpr Text extra5{table, "extra5", width::name}; // the other party's policy holder

// The first injured person.
inline constexpr Text injury1{table, "injury1", 1};
inline constexpr Text fatal1{table, "fatal1", 1};
inline constexpr Text inj_death1{table, "inj_death1", 110}; // name and address
inline constexpr Text under18_1{table, "under18_1", 1};
inline constexpr Text driver_1{table, "driver_1", 1};
inline constexpr Text in_yrve_1{table, "in_yrve_1", 1}; // in your vehicle
inline constexpr Text bike_1{table, "bike_1", 1};
inline constexpr Text pass_1{table, "pass_1", 1};
inline constexpr Text in_otve_1{table, "in_otve_1", 1}; // in the other vehicle
inline constexpr Text ped_1{table, "ped_1", 1};

// The second.
inline constexpr Text injury_2{table, "injury_2", 1};
inline constexpr Text fatal_2{table, "fatal_2", 1};
inline constexpr Text injdeath_2{table, "injdeath_2", 110};
inline constexpr Text under18_2{table, "under18_2", 1};
inline constexpr Text driver_2{table, "driver_2", 1};
inline constexpr Text in_yrve_2{table, "in_yrve_2", 1};
inline constexpr Text bike_2{table, "bike_2", 1};
inline constexpr Text pass_2{table, "pass_2", 1};
inline constexpr Text in_otve_2{table, "in_otve_2", 1};
inline constexpr Text ped_2{table, "ped_2", 1};

// Damage to other property.
inline constexpr Text other_prop{table, "other_prop", 110}; // its owner
inline constexpr Text dmg2other{table, "dmg2other", 110};
inline constexpr Text op_y{table, "op_y", 1};
inline constexpr Text op_n{table, "op_n", 1};

} // namespace ksw::sr1
