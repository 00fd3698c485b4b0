// Where a rolodex contact goes in a defendant's row, for the pages and the editor alike.
#pragma once

#include "clientpages/page_parts.h"
#include "data/schema/defends.h"

namespace ksw::defends {

inline constexpr Address home{dradd, drcity, drstate, drzip, defdrphone};
inline constexpr Address owners_home{ownadd, defowncity, ownsta, ownzip, ownpho};
inline constexpr Contact insurer{{insadd, definscity, inssta, inszip, insphone}, insco, insadjust1};
inline constexpr Contact workplace{{defempadd, defempcity, defempstat, defempzip, emppho}, defempler};

} // namespace ksw::defends
