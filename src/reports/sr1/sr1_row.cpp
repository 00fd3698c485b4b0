// Finding, and at need making, the table and the row of an SR1 report.
#include "reports/sr1/sr1_row.h"

#include "data/new_rows.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/catalog.h"
#include "data/schema/defends.h"
#include "data/schema/sr1.h"
#include "platform/fields/display.h"
#include "platform/tables/maintenance.h"

namespace ksw::reports {
namespace {

// "Reno", "NV" and "89501" give "Reno  NV  89501". Blank parts keep their separators, so three
// blanks give four spaces, not an empty text.
QString town_line(const QString& city, const QString& state, const QString& zip) {
    return city + "  " + state + "  " + zip;
}

} // namespace

tables::Cursor open_sr1(SharedTables& shared) {
    // The shared cursor is opened once, after the table is sure to exist; later calls skip the
    // lock and the check.
    if (!shared.sr1) {
        tables::Database& database = shared.database();
        // Another desk may be making the table too, and must not have its first row replaced.
        const auto lock = database.lock_for_writing();
        if (const schema::Table& table = schema::table(sr1::table); !database.exists(table.name))
            tables::create_table(database, table.name, table.structure, table.tags);
        shared.sr1 = shared.open(sr1::table, "client_id");
    }
    return shared.open(sr1::table, "client_id");
}

tables::Cursor first_defendant(const SharedTables& shared, const QString& client_id) {
    // The "id" order is what the seek works in, and it decides which of several defendants counts
    // as the first.
    tables::Cursor defendant = shared.open(defends::table, "id");
    defendant.seek(whole_key(defends::client_id, client_id));
    return defendant;
}

tables::Outcome find_or_add_sr1_row(tables::Cursor& answers, const SharedTables& shared) {
    const QString id = shared[auto_::client_id];
    // Taken before the seek and held through the commit. Otherwise two desks could both miss the
    // row and each add one for the same client.
    const auto lock = shared.database().lock_for_writing();
    // An existing row is left as it stands, so answers already typed are not overwritten by values
    // of the case.
    if (answers.seek(whole_key(sr1::client_id, id)))
        return {};
    // Gives, for example, "Ann Lee   1 Main St  Reno  NV  89501", the starting text for the first
    // injured person.
    const QString client = shared[auto_::clifname] + ' ' + shared[auto_::clilname] + "   " +
                           shared[auto_::cliadd] + "  " +
                           town_line(shared[auto_::clicity], shared[auto_::clistate], shared[auto_::clizip]);
    answers.append();
    set_fields(answers, {{sr1::client_id, id},
                         {sr1::inj_death1, client},
                         {sr1::extra2, shared[auto_::carowner]},
                         {sr1::extra3, shared[auto_::carownadd]},
                         {sr1::extra4, town_line(shared[auto2::carowncity], shared[auto2::carownstat],
                                                 shared[auto2::carownzip])},
                         {sr1::extra5, first_defendant(shared, id)[defends::ownerofvec]}});
    return answers.commit();
}

} // namespace ksw::reports
