// Moving a witness out of the client's row.
#include "clientpages/records/legacy_witnesses.h"

#include "data/client_links.h"
#include "data/keys.h"
#include "data/new_rows.h"
#include "data/schema/pass.h"

#include <algorithm>

namespace ksw {

std::vector<WitnessText> witness_texts(const Row& client, const LegacyWitness& witness) {
    // The name is one text, with the first name first.
    const QString name = client[witness.name].simplified();
    return {{pass::passfname, "First Name", name.section(' ', 0, 0)},
            {pass::passlname, "Last Name", name.section(' ', 1)},
            {pass::passaddr, "Address", client[witness.address]},
            {pass::passcity, "City", client[witness.city]},
            {pass::passstate, "State", client[witness.state]},
            {pass::passzip, "Zip", client[witness.zip]},
            {pass::passphone, "Phone #", client[witness.phone]}};
}

WitnessTransfer transfer_witness(SharedTables& tables, const LegacyWitness& witness, const QDateTime& now) {
    tables::Cursor client = tables.auto_.clone();
    if (tables::Outcome locked = client.lock_row(); !locked || is_blank(client, witness.name))
        return {.stored = locked};

    // The client's fields are emptied by the same commit, so a text cut here would be gone for good.
    const std::vector<WitnessText> texts = witness_texts(client, witness);
    if (const auto cut = std::ranges::find_if_not(texts, &WitnessText::fits); cut != texts.end())
        return {.too_long = *cut};

    tables::Cursor witnesses = tables.pass.clone();
    append_for_client(witnesses, client);
    witnesses.set(pass::pass_id, new_key(tables.database(), pass::pass_id, now));
    for (const WitnessText& moved : texts)
        witnesses.set(moved.target, moved.text);
    for (const Field& field : witness.fields())
        client.clear(field);
    WitnessTransfer transfer{.stored = tables.database().commit({witnesses, client})};
    if (transfer.stored && !tables.pass.has_row())
        seek_client(tables.pass, client);
    return transfer;
}

} // namespace ksw
