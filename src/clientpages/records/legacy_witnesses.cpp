// Moving a witness out of the client's row.
#include "clientpages/records/legacy_witnesses.h"

#include "data/client_links.h"
#include "data/keys.h"
#include "data/new_rows.h"
#include "data/schema/pass.h"

namespace ksw {

tables::Outcome transfer_witness(SharedTables& tables, const LegacyWitness& witness, const QDateTime& now) {
    tables::Cursor client = tables.auto_.clone();
    if (tables::Outcome locked = client.lock_row(); !locked || is_blank(client, witness.name))
        return locked;

    // The name is one text, with the first name first.
    const QString name = client[witness.name].simplified();
    tables::Cursor witnesses = tables.pass.clone();
    append_for_client(witnesses, client);
    set_fields(witnesses, {{pass::pass_id, new_key(tables.database(), pass::pass_id, now)},
                           {pass::passfname, name.section(' ', 0, 0)},
                           {pass::passlname, name.section(' ', 1)},
                           {pass::passaddr, client[witness.address]},
                           {pass::passcity, client[witness.city]},
                           {pass::passstate, client[witness.state]},
                           {pass::passzip, client[witness.zip]},
                           {pass::passphone, client[witness.phone]}});
    for (const Field& field : witness.fields())
        client.clear(field);
    tables::Outcome outcome = tables.database().commit({witnesses, client});
    if (outcome && !tables.pass.has_row())
        seek_client(tables.pass, client);
    return outcome;
}

} // namespace ksw
