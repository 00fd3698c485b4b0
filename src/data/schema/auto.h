// The client's case: one row for each client, continued in `auto2`.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::auto_ {

// Names the columns of the client's main row as typed constants, which other code uses as
// subscripts, as in `client[auto_::accdate]`. Each constant carries the table, the column name
// and, where its type calls for them, a width and a number of decimals, so the type tells whether
// a value is text, a date, a flag or an amount. `auto2` continues the row under the same client_id
// and reuses several names for other things, so qualify names when both are in use. The namespace
// ends in an underscore because `auto` is a C++ keyword.
inline constexpr std::string_view table = "auto";

// Keys and the state of the case.
inline constexpr Text client_id{table, "client_id", width::key};
// The sample copies this number into each defendant's row, so a change here does not reach those
// copies by itself.
inline constexpr Text casenum{table, "casenum", 9};
// A short text here, but `auto2::status` is a set of 24 dates.
inline constexpr Text status{table, "status", 8};
inline constexpr Text case_type{table, "case_type", 25};
inline constexpr Text posincar{table, "posincar", 30}; // position in the car; work comp: secondary body parts
// In the sample case this day also supplies the date part of the passenger's and the witness's
// keys.
inline constexpr Date dateofinte{table, "dateofinte"}; // interview
// The sample counts most of its other dates from this one. `auto2` holds a copy, as it does of the
// three name columns, and a change has to be written to both or the older screens look for the old
// value.
inline constexpr Date accdate{table, "accdate"};
// `auto2::statutex` keeps the date from the previous save, so the two differ once this one has
// been edited.
inline constexpr Date statute{table, "statute"};
inline constexpr Date fileclamby{table, "fileclamby"}; // file the claim by
inline constexpr Text spec_purp1{table, "spec_purp1",
                                 45}; // a new passenger's driver, until the notes take it over
inline constexpr Text spec_purp2{table, "spec_purp2", 20}; // that driver's case number
// A Memo is declared without a width, unlike the Text columns.
inline constexpr Memo pass_list{table, "pass_list"};       // the passengers who are clients too

// The person.
inline constexpr Text clilname{table, "clilname", width::last_name};
inline constexpr Text clifname{table, "clifname", width::first_name};
inline constexpr Text climname{table, "climname", width::middle_name};
inline constexpr Text title{table, "title", 4};
inline constexpr Text cliadd{table, "cliadd", width::street};
inline constexpr Text clicity{table, "clicity", width::city};
inline constexpr Text clistate{table, "clistate", width::state};
inline constexpr Text clizip{table, "clizip", width::zip};
inline constexpr Text phone{table, "phone", width::phone};
// Eleven characters hold nine digits and two hyphens, as in 000-00-0000.
inline constexpr Text socsecnum{table, "socsecnum", 11};
inline constexpr Date dob{table, "dob"};
// Stored beside `dob` as a number of its own, so correcting the birth date does not correct the
// age.
inline constexpr Number age{table, "age", 3};
inline constexpr Text marstat{table, "marstat", 1};
inline constexpr Text clidrnum{table, "clidrnum", 20}; // driver's licence

// Employment.
inline constexpr Text employer{table, "employer", width::name};
inline constexpr Text empaddress{table, "empaddress", width::street};
inline constexpr Text empcity{table, "empcity", width::city};
inline constexpr Text empstate{table, "empstate", width::state};
inline constexpr Text empzip{table, "empzip", width::zip};
inline constexpr Text empteleno{table, "empteleno", width::phone};
inline constexpr Text occupation{table, "occupation", 30};
inline constexpr Amount salary{table, "salary", width::money, 2};
inline constexpr Amount avghrs_wk{table, "avghrs_wk", 6, 2};
inline constexpr Text empsupervi{table, "empsupervi", width::name};
// A number here, while the column of the same name in `pass` takes words such as "2 days". The two
// cannot be compared or copied without conversion.
inline constexpr Amount timefromwk{table, "timefromwk", 8, 2}; // hours lost

// The client's insurer and agent.
inline constexpr Text cliinsco{table, "cliinsco", width::name};
inline constexpr Text cliadjust{table, "cliadjust", width::name};
inline constexpr Text cliinsadd{table, "cliinsadd", width::street};
inline constexpr Text cliinscity{table, "cliinscity", width::city};
inline constexpr Text cliinsstat{table, "cliinsstat", width::state};
inline constexpr Text clinszip{table, "clinszip", width::zip};
inline constexpr Text clinsphone{table, "clinsphone", width::phone_with_extension};
inline constexpr Text cliagemail{table, "cliagemail", width::email}; // the insurer's e-mail or fax
inline constexpr Text clipolinum{table, "clipolinum", 30};
inline constexpr Text cliclaimno{table, "cliclaimno", 30}; // work comp: the W.C.A.B. number
inline constexpr Text cliinsnaic{table, "cliinsnaic", 10};
// The agent has name, address and phone here; the agent's claim number is `auto2::agtclaimno`.
inline constexpr Text cliinsagen{table, "cliinsagen", width::name};
inline constexpr Text cliagenadd{table, "cliagenadd", width::street};
inline constexpr Text cliagencit{table, "cliagencit", width::city};
inline constexpr Text cliagensta{table, "cliagensta", width::state};
inline constexpr Text cliagenzip{table, "cliagenzip", width::zip};
inline constexpr Text cliagenpho{table, "cliagenpho", width::phone_with_extension};

// Coverages.
inline constexpr Flag medcover{table, "medcover"};
inline constexpr Amount mp_amt{table, "mp_amt", width::money, 2}; // med pay
inline constexpr Amount bi_amt{table, "bi_amt", width::money, 2}; // uninsured motorist, bodily injury
inline constexpr Amount pd_amt{table, "pd_amt", width::money, 2}; // uninsured motorist, property damage
inline constexpr Amount co_amt{table, "co_amt", width::money, 2}; // deductible
inline constexpr Flag c_col_cov{table, "c_col_cov"};              // collision
inline constexpr Amount c_col_amt{table, "c_col_amt", width::money, 2};
inline constexpr Flag c_lib_cov{table, "c_lib_cov"}; // liability

// The car.
inline constexpr Text carowner{table, "carowner", width::name};
inline constexpr Text carownadd{table, "carownadd", width::street};
inline constexpr Text carownphon{table, "carownphon", width::phone};
inline constexpr Text carmake{table, "carmake", 20};
inline constexpr Text carbody{table, "carbody", 20}; // model
// Text, so it must be converted before any arithmetic on the year.
inline constexpr Text caryear{table, "caryear", 4};
inline constexpr Text carlicense{table, "carlicense", 12};
inline constexpr Text howdamaged{table, "howdamaged", 70};
inline constexpr Amount damage_set{table, "damage_set", width::money,
                                   2}; // what the property damage was settled for

// The accident.
inline constexpr Text acctime{table, "acctime", 5};
inline constexpr Text ampm{table, "ampm", 2};
inline constexpr Text accloca{table, "accloca", 40};
inline constexpr Text accxstreet{table, "accxstreet", 50};
inline constexpr Text strclion{table, "strclion", 35}; // the street that the client was on
inline constexpr Text clidirec{table, "clidirec", 10};
inline constexpr Text clilane{table, "clilane", 10};
inline constexpr Text strdefon{table, "strdefon", 35}; // the street that the defendant was on
inline constexpr Text defdirec{table, "defdirec", 10};
inline constexpr Text deflane{table, "deflane", 10};
inline constexpr Number numauto{table, "numauto", 3}; // persons in the car
inline constexpr Number perinj{table, "perinj", 3};
inline constexpr Number perdead{table, "perdead", 3};
inline constexpr Text tripnature{table, "tripnature", 50};
// Two columns of 254 characters give 508 in all.
inline constexpr Text accdetail1{table, "accdetail1", 254};
inline constexpr Text accdetail2{table, "accdetail2", 254};

// Police.
inline constexpr Text polidept{table, "polidept", width::name};
inline constexpr Text copadd{table, "copadd", width::street};
inline constexpr Text copcity{table, "copcity", width::city};
inline constexpr Text copstat{table, "copstat", width::state};
inline constexpr Text copzip{table, "copzip", width::zip};
inline constexpr Text copphone{table, "copphone", width::phone};
inline constexpr Text repnum{table, "repnum", 12};
inline constexpr Flag citation{table, "citation"};
inline constexpr Text citatowho{table, "citatowho", 40};

// Two witnesses from before witnesses were rows of `pass`.
inline constexpr Text witnessnam{table, "witnessnam", 30};
inline constexpr Text witnessadd{table, "witnessadd", width::street};
inline constexpr Text witcity{table, "witcity", width::city};
inline constexpr Text witnesstat{table, "witnesstat", width::state};
inline constexpr Text witnesszip{table, "witnesszip", width::zip};
inline constexpr Text witnesspho{table, "witnesspho", width::phone};
// The second witness's column names follow no common pattern (witnes2nam, wit2city, wit2phone), so
// each is spelled out instead of being made with `numbered`.
inline constexpr Text witnes2nam{table, "witnes2nam", 30};
inline constexpr Text witnes2add{table, "witnes2add", width::street};
inline constexpr Text wit2city{table, "wit2city", width::city};
inline constexpr Text witnes2sta{table, "witnes2sta", width::state};
inline constexpr Text witnes2zip{table, "witnes2zip", width::zip};
inline constexpr Text wit2phone{table, "wit2phone", width::phone};

// Injuries.
inline constexpr Flag taketohosp{table, "taketohosp"};
inline constexpr Flag byambulanc{table, "byambulanc"};
inline constexpr Memo kindofinju{table, "kindofinju"};

// Photos: bare file names in `accident_photos`, and their descriptions.
inline constexpr Text cli_photo{table, "cli_photo", width::file_name};
// Three car photos and the one of the client make four files, which matches the four descriptions
// in `photo`.
inline constexpr auto car_photo = numbered<3>(Text{table, "car_photo", width::file_name});
inline constexpr auto photo = numbered<4>(Text{table, "photo", 40});

// Negotiation and settlement. The amounts are text, as typed.
inline constexpr auto offdate = numbered<4>(Date{table, "offdate"});
// Convert to a number before comparing or sorting. As text, "100000" comes before "95000", because
// the first characters decide.
inline constexpr auto demand = numbered<4>(Text{table, "demand", 13});
inline constexpr auto offer = numbered<4>(Text{table, "offer", 13});
// The sample's final sheet is dated 20 days after this, and its task to confirm the release is due
// after 7.
inline constexpr Date settledate{table, "settledate"};
// Text, whereas the final sheet takes its settlement as a number. They are two stored values, so a
// change to one has to be made in the other as well.
inline constexpr Text settleamt{table, "settleamt", 12};

// A relative and a friend.
inline constexpr Text rela_name{table, "rela_name", width::name};
inline constexpr Text rela_addr{table, "rela_addr", width::street};
inline constexpr Text rela_city{table, "rela_city", width::city};
inline constexpr Text rela_stat{table, "rela_stat", width::state};
inline constexpr Text rela_zip{table, "rela_zip", width::zip};
inline constexpr Text rela_phon{table, "rela_phon", width::phone};
inline constexpr Text rela_rela{table, "rela_rela", 20};
inline constexpr Text friendname{table, "friendname", width::name};
inline constexpr Text friendaddr{table, "friendaddr", width::street};
inline constexpr Text friendcity{table, "friendcity", width::city};
inline constexpr Text friendstat{table, "friendstat", width::state};
inline constexpr Text friendzip{table, "friendzip", width::zip};
inline constexpr Text friendphon{table, "friendphon", width::phone};

// Only the older pages use the rest: coverage, the hospital and the main doctor.
inline constexpr Text typecover{table, "typecover", 12};
// Separate from bi_amt and pd_amt above, so a value entered in those does not appear here.
inline constexpr Amount um_amt{table, "um_amt", width::money, 2};
inline constexpr Flag reimburs{table, "reimburs"};
inline constexpr Amount medrecins{table, "medrecins", width::money, 2};
inline constexpr Text statincar{table, "statincar", 1};
inline constexpr Flag admittohos{table, "admittohos"};
inline constexpr Text hospstayhr{table, "hospstayhr", 10};
inline constexpr Text abulname{table, "abulname", width::name}; // ambulance company
// There is room for one hospital and one doctor in these columns. The sample stores its providers
// as rows of `clidocs`, one for each, and as numbered lines in `auto2`, so values here can differ
// from both.
inline constexpr Text hospname{table, "hospname", width::name};
inline constexpr Text hospadrres{table, "hospadrres", width::street};
inline constexpr Text hospcity{table, "hospcity", width::city};
inline constexpr Text hospstate{table, "hospstate", width::state};
inline constexpr Text hospzip{table, "hospzip", width::zip};
inline constexpr Text hospphone{table, "hospphone", width::phone};
inline constexpr Text doc_comp{table, "doc_comp", width::name};
inline constexpr Text doctorname{table, "doctorname", width::name};
inline constexpr Text specialty{table, "specialty", 25};
inline constexpr Text doctoradd{table, "doctoradd", width::street};
inline constexpr Text doctorcity{table, "doctorcity", width::city};
inline constexpr Text doctorstat{table, "doctorstat", width::state};
inline constexpr Text doctorzip{table, "doctorzip", width::zip};
inline constexpr Text doctorphon{table, "doctorphon", width::phone};

} // namespace ksw::auto_
