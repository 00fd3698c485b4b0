// The import works through cursors of its own, so that it stores nothing that is waiting for Save.
#include "parties/driver_import.h"

#include "clientpages/records/legacy_witnesses.h"
#include "clientpages/records/passenger_list.h"
#include "data/client_links.h"
#include "data/marker_files.h"
#include "data/schema/auto2.h"
#include "data/schema/defends.h"

namespace ksw {
namespace {

using FieldList = std::vector<Field>;

// Copies the accident, car, insurance and defendant data of a driver's case into the current
// client's rows. The field lists decide what goes over, and each Copy writes to a clone of a
// shared cursor, so edits pending in the shared one are not committed along with it.
// import_driver() locks both clients, fills the copies, commits them together with the driver's
// passenger list, and only then lets show() bring the shared cursors up to date.
void add(FieldList& list, const FieldList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

FieldList case_fields(bool with_insurance) {
    using namespace auto_;
    FieldList fields{accdate,  acctime,  ampm,    accloca, accxstreet, strclion, clidirec,   clilane,
                     strdefon, defdirec, deflane, numauto, perinj,     perdead,  accdetail1, accdetail2};
    add(fields, {polidept, copphone, copadd, copcity, copstat, copzip, repnum, citation, citatowho});
    for (const LegacyWitness& witness : legacy_witnesses)
        add(fields, witness.fields());
    add(fields,
        {carowner, carownadd, carownphon, carmake, carbody, damage_set, howdamaged, caryear, carlicense});
    // Insurer, agent and coverages go over together or not at all, so that the passenger's file
    // never mixes two policies.
    if (with_insurance) {
        add(fields, {cliadjust, clinsphone, cliinsco, cliinsadd, cliinscity, cliinsstat, clinszip, cliagemail,
                     clipolinum, cliclaimno, cliinsnaic});
        add(fields, {cliinsagen, cliagenpho, cliagenadd, cliagencit, cliagensta, cliagenzip});
        add(fields, {c_lib_cov, medcover, mp_amt, bi_amt, pd_amt, c_col_amt, co_amt, c_col_cov});
    }
    return fields;
}

FieldList extension_fields(bool with_insurance) {
    using namespace auto2;
    FieldList fields{policefee,  carowncity, carownstat, carownzip, bodyamount, lost_ofuse, tow_chrgs,
                     stor_chrgs, bodyshop,   bodyadd,    bodycity,  bodystate,  bodyzip,    bodyphone};
    // Must follow the same flag as case_fields(), since these fields go with the insurance kept
    // there.
    if (with_insurance)
        add(fields, {agtclaimno, rent_cover, medrecamt, datereleas, datebilled, medbillamt, datereceiv});
    return fields;
}

/// The two fields that tie the row to its client stay the passenger's.
tables::FieldNames defendant_fields(const Row& defendant) {
    tables::FieldNames names;
    // Works from the table's structure instead of a fixed list, so a column added to the table is
    // copied without a change here. Memo fields are left out.
    for (const tables::FieldSpec& spec : defendant.structure().fields()) {
        const Field field = field_from(defends::table, spec);
        if (field.type != FieldType::memo && field != defends::client_id && field != defends::casenum)
            names.emplace_back(field.stored_name());
    }
    return names;
}

/// One row of the passenger's that takes over fields of the driver's.
class Copy {
public:
    explicit Copy(tables::Cursor& shown) : shown_(shown), stored_(shown.clone()) {}

    tables::Cursor& stored() { return stored_; }

    void take(const Row& source, tables::FieldNames fields) {
        // Kept for show(). The list stays empty when the driver had nothing to copy from.
        fields_ = std::move(fields);
        for (const std::string& field : fields_)
            stored_.set_value(field, source.value(field));
    }

    /// Into the client's first row of a child table, which is added if need be.
    void take_for(const Row& client, const Row& source, tables::FieldNames fields) {
        // An appended row stays pending in the clone until the common commit, so a failure there
        // stores no stray row.
        if (!seek_client(stored_, client))
            append_for_client(stored_, client);
        take(source, std::move(fields));
    }

    /// After the commit.
    void show() {
        if (fields_.empty())
            return;
        // The numbers differ when the row was appended, or when the shared cursor stood on another
        // of the client's rows.
        if (shown_.record_number() != stored_.record_number())
            shown_.go(stored_.record_number());
        // Reverts just the copied fields. An old edit left pending in them would hide the imported
        // value and overwrite it at the next Save, while edits in other fields must survive.
        shown_.revert_row(fields_);
        shown_.refresh();
    }

private:
    tables::Cursor& shown_;
    tables::Cursor stored_;
    tables::FieldNames fields_;
};

} // namespace

tables::Outcome import_driver(SharedTables& tables, RecordNumber driver_row) {
    Copy client(tables.auto_), extension(tables.auto2), defendant(tables.defends);
    tables::Cursor& passenger = client.stored();
    if (tables::Outcome locked = passenger.lock_row(); !locked)
        return locked;
    // With the client's own row as the driver, only the passenger list is written and nothing is
    // copied.
    if (driver_row == passenger.record_number()) {
        passenger.set(auto_::pass_list, with_passenger(passenger[auto_::pass_list], passenger));
        return passenger.commit();
    }
    tables::Cursor driver = tables.auto_.clone();
    driver.go(driver_row);
    if (tables::Outcome locked = driver.lock_row(); !locked)
        return locked;

    // Held until the function returns, so it covers the reads below as well as the commit.
    const auto lock = tables.database().lock_for_writing();
    tables.auto_.refresh();
    // The insurance is spared only if the passenger has an insurer and the marker is set. A blank
    // insurer, or no marker, means that it is copied.
    const bool with_insurance = is_blank(tables.auto_, auto_::cliinsco) ||
                                !has_marker(tables.ksw_start_dir(), marker::lockpsgchanges);
    driver.set(auto_::pass_list, with_passenger(driver[auto_::pass_list], passenger));
    client.take(driver, names_of(case_fields(with_insurance)));

    // A driver without an extension row leaves the passenger's as it is.
    if (tables::Cursor source = tables.auto2.clone(); seek_client(source, driver))
        extension.take_for(passenger, source, names_of(extension_fields(with_insurance)));

    // Every client has an empty defendant row, which must not wipe out the passenger's defendant.
    tables::Cursor source = tables.defends.clone();
    source.set_range(rows_of_client(driver));
    if (source.locate([](const Row& row) { return !is_blank(row, defends::driver); }))
        defendant.take_for(passenger, source, defendant_fields(source));

    tables::Outcome outcome =
        tables.database().commit({driver, passenger, extension.stored(), defendant.stored()});
    // After a failure the shared cursors are not touched, so what was pending in them is still
    // there.
    if (outcome) {
        for (Copy* copy : {&client, &extension, &defendant})
            copy->show();
    }
    return outcome;
}

} // namespace ksw
