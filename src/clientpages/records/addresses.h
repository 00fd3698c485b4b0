// The groups of fields that make up an address in a case, for the current pages and the older ones alike.
#pragma once

#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/clidocs.h"
#include "data/schema/defends.h"

#include <optional>

namespace ksw {

struct Address {
    Text street, city, state, zip, phone;
};

/// Where the parts of a rolodex contact go; one without a field is not copied.
struct Contact {
    Address address;
    std::optional<Text> company{}, person{}, email{};
};

namespace auto_ {
inline constexpr Address insurers_address{cliinsadd, cliinscity, cliinsstat, clinszip, clinsphone};
inline constexpr Address agents_address{cliagenadd, cliagencit, cliagensta, cliagenzip, cliagenpho};
inline constexpr Contact employer_contact{{empaddress, empcity, empstate, empzip, empteleno}, employer};
inline constexpr Contact police_contact{{copadd, copcity, copstat, copzip, copphone}, polidept};
} // namespace auto_

namespace auto2 {
inline constexpr Contact body_shop_contact{{bodyadd, bodycity, bodystate, bodyzip, bodyphone}, bodyshop};
} // namespace auto2

namespace clidocs {
inline constexpr Contact doctor_contact{
    {doc_add, doc_city, doc_stat, doc_zip, doc_phon}, doc_clinic, doc_name};
} // namespace clidocs

namespace defends {
inline constexpr Address home{dradd, drcity, drstate, drzip, defdrphone};
inline constexpr Address owners_home{ownadd, defowncity, ownsta, ownzip, ownpho};
inline constexpr Contact insurer{{insadd, definscity, inssta, inszip, insphone}, insco, insadjust1};
inline constexpr Contact workplace{{defempadd, defempcity, defempstat, defempzip, emppho}, defempler};
} // namespace defends

} // namespace ksw
