// The two witnesses that older cases hold in their own row, and their move into `pass`.
#pragma once

#include "data/schema/auto.h"
#include "data/shared_tables.h"

#include <QDateTime>

#include <optional>

namespace ksw {

struct LegacyWitness {
    const char* caption;
    Text name, address, city, state, zip, phone;

    std::vector<Field> fields() const { return {name, address, city, state, zip, phone}; }
};

inline constexpr std::array<LegacyWitness, 2> legacy_witnesses{
    {{"Witness # 1", auto_::witnessnam, auto_::witnessadd, auto_::witcity, auto_::witnesstat,
      auto_::witnesszip, auto_::witnesspho},
     {"Witness # 2", auto_::witnes2nam, auto_::witnes2add, auto_::wit2city, auto_::witnes2sta,
      auto_::witnes2zip, auto_::wit2phone}}};

/// A text of the witness, and the field of `pass` that receives it.
struct WitnessText {
    Text target;
    const char* caption; ///< The target's caption on the Witness Info page.
    QString text;

    bool fits() const { return text.size() <= target.width; }
};

/// What the witness's row of `pass` receives: the name split at its first blank, the first name first, and
/// the address and phone as they stand.
std::vector<WitnessText> witness_texts(const Row& client, const LegacyWitness& witness);

/// Why a witness did not move, if it did not; nothing was stored then.
struct [[nodiscard]] WitnessTransfer {
    tables::Outcome stored{};
    /// The first text that its field would have cut, after which the client's row would have been emptied.
    std::optional<WitnessText> too_long{};
};

/// Under the current client's lock, stores the witness's new row and its emptied fields as one commit of
/// their own. A witness without a name stays, and so does one with a text that does not fit its field.
WitnessTransfer transfer_witness(SharedTables& tables, const LegacyWitness& witness, const QDateTime& now);

} // namespace ksw
