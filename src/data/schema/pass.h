// Passengers and witnesses who are not clients. A row with a blank `client_id` has been detached.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::pass {

// Each field below has to name this constant: the collector starts a new table when the name
// changes, and `tags_of` finds the tags by it.
inline constexpr std::string_view table = "pass";

inline constexpr Text client_id{table, "client_id", width::key};
// Has the same width as `clidocs::pass_id`, which can hold this key to tie a doctor to the person.
// The tag on that link is in `clidocs`; this table has none on `pass_id`.
inline constexpr Text pass_id{table, "pass_id", width::key};

// Copies from `auto`, by which the older screens find the row.
inline constexpr Text clilname{table, "clilname", width::last_name};
inline constexpr Text clifname{table, "clifname", width::first_name};
inline constexpr Text climname{table, "climname", width::middle_name};
// Unlike `clidocs` and `comments`, which carry the same four copies, this table has no `comboname`
// tag, so none of its tags sorts by them.
inline constexpr Date accdate{table, "accdate"};

// The person.
inline constexpr Text passlname{table, "passlname", width::last_name}; // blank means no witness
inline constexpr Text passfname{table, "passfname", width::first_name};
inline constexpr Text passmname{table, "passmname", width::middle_name};
inline constexpr Text passaddr{table, "passaddr", width::street};
inline constexpr Text passcity{table, "passcity", width::city};
inline constexpr Text passstate{table, "passstate", width::state};
inline constexpr Text passzip{table, "passzip", width::zip};
inline constexpr Text passphone{table, "passphone", width::phone};
// Last part of the tag `passname`, after the last and first names: people who share both sort by
// date of birth. The middle name is not in the key.
inline constexpr Date passdob{table, "passdob"};
inline constexpr Text passdrlic{table, "passdrlic", 20};
inline constexpr Text passsocsec{table, "passsocsec", 11};

// Employment.
inline constexpr Text passemploy{table, "passemploy", width::name};
inline constexpr Text passempadd{table, "passempadd", width::street};
inline constexpr Text passempcit{table, "passempcit", width::city};
inline constexpr Text passempsta{table, "passempsta", width::state};
inline constexpr Text passempzip{table, "passempzip", width::zip};
inline constexpr Text passemptel{table, "passemptel", width::phone};
inline constexpr Text passoccupa{table, "passoccupa", 30};
inline constexpr Amount passsalary{table, "passsalary", width::money, 2};
inline constexpr Text supervisor{table, "supervisor", width::name};
inline constexpr Text timefromwk{table, "timefromwk", 15};

// What the witness saw and did, and what was said to whom.
inline constexpr Flag see_acc{table, "see_acc"};
inline constexpr Text loc_in_car{table, "loc_in_car", 20};
inline constexpr Flag exit_car{table, "exit_car"};
inline constexpr Flag talk2drivr{table, "talk2drivr"};
// The name has eleven characters, one more than a column name may have. Cut to ten it would be
// `talk2drivr`, the flag above, so the column is stored as `talk2drvrd`.
inline constexpr Memo talk2drivrd = stored_as(Memo{table, "talk2drivrd"}, "talk2drvrd");
inline constexpr Flag talk2pol{table, "talk2pol"};
inline constexpr Memo talk2pold{table, "talk2pold"};
inline constexpr Flag talk2pm{table, "talk2pm"}; // paramedics
inline constexpr Memo talk2pmd{table, "talk2pmd"};
inline constexpr Flag talk2wit{table, "talk2wit"};
inline constexpr Memo talk2witd{table, "talk2witd"};

// Medical specials.
inline constexpr auto doc_hosp = numbered<9>(Text{table, "doc_hosp", width::name});
// Nine members need only one digit, so no shorter name is given for the tenth on, as
// `final_::costdescr` has.
inline constexpr auto lien = numbered<9>(Text{table, "lien", 3});
inline constexpr auto medrepo = numbered<9>(Text{table, "medrepo", 3}); // final report
// The width counts the decimal point, so the largest amount is 999999.99. Nine of those make
// 8999999.91, well within `allmedbill`.
inline constexpr auto medbill = numbered<9>(Amount{table, "medbill", 9, 2});
inline constexpr auto totamt = numbered<9>(Amount{table, "totamt", 9, 2}); // reduced to
inline constexpr Amount allmedbill{table, "allmedbill", width::total, 2};
inline constexpr Amount alltotamt{table, "alltotamt", width::total, 2};

} // namespace ksw::pass
