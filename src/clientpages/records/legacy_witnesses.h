// The two witnesses that older cases hold in their own row, and their move into `pass`.
#pragma once

#include "data/schema/auto.h"
#include "data/shared_tables.h"

#include <QDateTime>

namespace ksw {

struct LegacyWitness {
    Text name, address, city, state, zip, phone;

    std::vector<Field> fields() const { return {name, address, city, state, zip, phone}; }
};

inline constexpr std::array<LegacyWitness, 2> legacy_witnesses{
    {{auto_::witnessnam, auto_::witnessadd, auto_::witcity, auto_::witnesstat, auto_::witnesszip,
      auto_::witnesspho},
     {auto_::witnes2nam, auto_::witnes2add, auto_::wit2city, auto_::witnes2sta, auto_::witnes2zip,
      auto_::wit2phone}}};

/// Under the current client's lock, stores the witness's new row and its emptied fields as one commit of
/// their own. A witness without a name stays.
tables::Outcome transfer_witness(SharedTables& tables, const LegacyWitness& witness, const QDateTime& now);

} // namespace ksw
