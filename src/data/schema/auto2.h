// The second half of a client's row, joined to `auto` by `client_id`.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::auto2 {

inline constexpr std::string_view table = "auto2";

inline constexpr Text client_id{table, "client_id", width::key};

// Copies from `auto`, by which the older screens find the row.
inline constexpr Text clilname{table, "clilname", width::last_name};
inline constexpr Text clifname{table, "clifname", width::first_name};
inline constexpr Text climname{table, "climname", width::middle_name};
inline constexpr Date accdate{table, "accdate"};

// The case summary.
inline constexpr Date statutex{table, "statutex"};   // the statute date of the previous save
inline constexpr Flag govt{table, "govt"};           // a government claim; work comp: interpreter
inline constexpr Date dateofrej{table, "dateofrej"}; // claim rejected
inline constexpr Date suit_date{table, "suit_date"};
inline constexpr Date user4_6{table, "user4_6"}; // date served
inline constexpr Text attorney{table, "attorney", width::name};
inline constexpr Text user3_3{table, "user3_3", 35}; // brief suit comment
inline constexpr Text user3_5{table, "user3_5", 25}; // case manager
inline constexpr Date user3_7{table, "user3_7"};     // assigned to the case manager
inline constexpr Text user3_8{table, "user3_8", 25}; // negotiator
inline constexpr Date user4_8{table, "user4_8"};     // assigned to the negotiator
inline constexpr Text office_hdl{table, "office_hdl", width::office};

// The person.
inline constexpr Text cliphone2{table, "cliphone2", width::phone};
inline constexpr Flag english_sp{table, "english_sp"};
inline constexpr Text handledby{table, "handledby", 25};             // interviewed by
inline constexpr Text referal_bo{table, "referal_bo", width::name};  // referred by
inline constexpr Text preparedby{table, "preparedby", width::email}; // the client's e-mail address
inline constexpr Amount wagesloss{table, "wagesloss", width::money, 2};

// Insurance and medical payments.
inline constexpr Text agtclaimno{table, "agtclaimno", 30};
inline constexpr Flag rent_cover{table, "rent_cover"};
inline constexpr Amount medrecamt{table, "medrecamt", width::money, 2}; // reimbursable to the insurer
inline constexpr Date datereleas{table, "datereleas"};
inline constexpr Date datebilled{table, "datebilled"};
inline constexpr Amount medbillamt{table, "medbillamt", width::money, 2};
inline constexpr Date datereceiv{table, "datereceiv"};

// The car and its damage.
inline constexpr Text carowncity{table, "carowncity", width::city};
inline constexpr Text carownstat{table, "carownstat", width::state};
inline constexpr Text carownzip{table, "carownzip", width::zip};
inline constexpr Amount bodyamount{table, "bodyamount", width::money, 2};
inline constexpr Amount stor_chrgs{table, "stor_chrgs", width::money, 2};
inline constexpr Amount tow_chrgs{table, "tow_chrgs", width::money, 2};
inline constexpr Amount lost_ofuse{table, "lost_ofuse", width::money, 2};
inline constexpr Text bodyshop{table, "bodyshop", width::name};
inline constexpr Text bodyadd{table, "bodyadd", width::street};
inline constexpr Text bodycity{table, "bodycity", width::city};
inline constexpr Text bodystate{table, "bodystate", width::state};
inline constexpr Text bodyzip{table, "bodyzip", width::zip};
inline constexpr Text bodyphone{table, "bodyphone", width::phone};
inline constexpr Amount policefee{table, "policefee", width::money, 2};

// Whether pictures were taken, and by whom.
inline constexpr Flag cli_photo{table, "cli_photo"};
inline constexpr Text cli_taken{table, "cli_taken", 25};
inline constexpr Flag vech_photo{table, "vech_photo"};
inline constexpr Text vech_taken{table, "vech_taken", 25};

// User-definable values; their captions are in `settings`.
inline constexpr auto status = numbered<24>(Date{table, "status"});
inline constexpr auto stat_text = numbered<20>(Text{table, "stat#_text", 30}, "stat#text");
inline constexpr auto user = numbered<24>(Text{table, "user", 20});

// Settlement.
inline constexpr Flag setleckrcd{table, "setleckrcd"}; // the settlement cheque was received
inline constexpr Date setlckdate{table, "setlckdate"};
inline constexpr Text disbur_loc{table, "disbur_loc", width::office};
inline constexpr Flag disbur_ok{table, "disbur_ok"};
inline constexpr Flag filefulclo{table, "filefulclo"}; // file closed
inline constexpr Text storagebox{table, "storagebox", 10};

// The checklist, for the driver and for the passengers.
inline constexpr Date prepareddt{table, "prepareddt"};
inline constexpr Flag driver_mb{table, "driver_mb"};   // medical bills
inline constexpr Flag driver_mr{table, "driver_mr"};   // medical records
inline constexpr Flag driver_hr{table, "driver_hr"};   // hospital records
inline constexpr Flag driver_loe{table, "driver_loe"}; // loss of earnings
inline constexpr Flag driver_pic{table, "driver_pic"}; // photos of the injuries
inline constexpr Flag driver_pa{table, "driver_pa"};   // previous accidents
inline constexpr Flag driver_id{table, "driver_id"};   // identification
inline constexpr Flag driver_poc{table, "driver_poc"}; // photos of the client's vehicle
inline constexpr Flag driver_re{table, "driver_re"};   // repair estimates
inline constexpr Flag driver_arr{table, "driver_arr"}; // auto rental receipts
inline constexpr Flag driver_dv{table, "driver_dv"};   // photos of the defendant's vehicle
inline constexpr Flag driver_as{table, "driver_as"};   // photos of the accident scene
inline constexpr Flag driver_pr{table, "driver_pr"};   // police report
inline constexpr Flag driver_ws{table, "driver_ws"};   // witness statements
inline constexpr Flag pass_mb{table, "pass_mb"};
inline constexpr Flag pass_mr{table, "pass_mr"};
inline constexpr Flag pass_hr{table, "pass_hr"};
inline constexpr Flag pass_loe{table, "pass_loe"};
inline constexpr Flag pass_pic{table, "pass_pic"};
inline constexpr Flag pass_pa{table, "pass_pa"};
inline constexpr Flag pass_id{table, "pass_id"}; // identification, not a key

// Medical specials.
inline constexpr auto doc_hosp = numbered<9>(Text{table, "doc_hosp", width::name});
inline constexpr auto lien = numbered<9>(Text{table, "lien", 3});
inline constexpr auto medrepo = numbered<9>(Text{table, "medrepo", 3}); // final report
inline constexpr auto medbill = numbered<9>(Amount{table, "medbill", 9, 2});
inline constexpr auto totamt = numbered<9>(Amount{table, "totamt", 9, 2}); // reduced to
inline constexpr Amount allmedbill{table, "allmedbill", width::total, 2};
inline constexpr Amount alltotamt{table, "alltotamt", width::total, 2};

// The first six rows of `pass`, copied here for letters.
inline constexpr auto pass_name = numbered<6>(Text{table, "pass#name", 30});
inline constexpr auto pass_add = numbered<6>(Text{table, "pass#add", width::street});
inline constexpr auto pass_city = numbered<6>(Text{table, "pass#city", 37});

} // namespace ksw::auto2
