// The defendants of a case. A row with a blank `client_id` has been detached.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::defends {

inline constexpr std::string_view table = "defends";

inline constexpr Text client_id{table, "client_id", width::key};
inline constexpr Text casenum{table, "casenum", 9}; // the older screens' link to the client

// The driver.
inline constexpr Text driver{table, "driver", width::name}; // blank means no defendant
inline constexpr Number drage{table, "drage", 3};
inline constexpr Text drlicnum{table, "drlicnum", 20};
inline constexpr Text dradd{table, "dradd", width::street};
inline constexpr Text drcity{table, "drcity", width::city};
inline constexpr Text drstate{table, "drstate", width::state};
inline constexpr Text drzip{table, "drzip", width::zip};
inline constexpr Text defdrphone{table, "defdrphone", width::phone};

// The insurer.
inline constexpr Text insco{table, "insco", width::name};
inline constexpr Text insadjust1{table, "insadjust1", width::name};
inline constexpr Text insadd{table, "insadd", width::street};
inline constexpr Text definscity{table, "definscity", width::city};
inline constexpr Text inssta{table, "inssta", width::state};
inline constexpr Text inszip{table, "inszip", width::zip};
inline constexpr Text insphone{table, "insphone", width::phone_with_extension};
inline constexpr Text ajdirline{table, "ajdirline",
                                width::phone_with_extension}; // the adjuster's direct line
inline constexpr Text d_insemail{table, "d_insemail", width::email};
inline constexpr Text policynum{table, "policynum", 35}; // work comp: fax
inline constexpr Text claimnum{table, "claimnum", 30};
inline constexpr Text definsnaic{table, "definsnaic", 10};
inline constexpr Text defins_fax{table, "defins_fax", width::phone};
inline constexpr Flag def_mp_yn{table, "def_mp_yn"}; // med pay
inline constexpr Amount def_mpamt{table, "def_mpamt", width::money, 2};
inline constexpr Flag d_lib_cov{table, "d_lib_cov"};     // liability
inline constexpr Text d_pol_lim{table, "d_pol_lim", 20}; // policy limit, as in "25,000/50,000"
inline constexpr Amount d_lib_pd{table, "d_lib_pd", width::money, 2};
inline constexpr Amount d_umbrella{table, "d_umbrella", width::money, 2};

// The vehicle and its owner.
inline constexpr Text ownerofvec{table, "ownerofvec", width::name}; // work comp: attorney
inline constexpr Text ownadd{table, "ownadd", width::street};
inline constexpr Text defowncity{table, "defowncity", width::city};
inline constexpr Text ownsta{table, "ownsta", width::state};
inline constexpr Text ownzip{table, "ownzip", width::zip};
inline constexpr Text ownpho{table, "ownpho", width::phone};
inline constexpr Text govorbus{table, "govorbus", 1}; // "G" for a government, "B" for a business
inline constexpr Text vehmake{table, "vehmake", 20};
inline constexpr Text vecmod{table, "vecmod", 20};
inline constexpr Text vecyear{table, "vecyear", 4};
inline constexpr Text veclicnum{table, "veclicnum", 20};
inline constexpr Text veccolor{table, "veccolor", 15};

// The employer.
inline constexpr Text defempler{table, "defempler", width::name};
inline constexpr Text defempadd{table, "defempadd", width::street};
inline constexpr Text defempcity{table, "defempcity", width::city};
inline constexpr Text defempstat{table, "defempstat", width::state};
inline constexpr Text defempzip{table, "defempzip", width::zip};
inline constexpr Text emppho{table, "emppho", width::phone};
inline constexpr Flag empresp{table, "empresp"}; // was driving for the employer

} // namespace ksw::defends
