// Every child table calls its links as `auto` does, so that those fields serve them all.
#include "legacy/caseentry/records/linked_rows.h"

#include "data/client.h"
#include "data/client_links.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "data/schema/defends.h"
#include "data/standard_values.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/tables/database.h"

#include <algorithm>

namespace ksw {
namespace {

using tables::Cursor;

/// Also in the archive folder.
bool is_on(const Cursor& cursor, std::string_view table) {
    return cursor.table_name().ends_with(table);
}

tables::View by_client_id(const Cursor& child, const Row& client) {
    // The test for a blank key keeps a client without a `client_id` from collecting all rows that
    // have none either. Of the doctors, those with another `pass_id` than the main one are
    // dropped.
    const auto is_own = [doctors = is_on(child, clidocs::table)](const Row& row) {
        return !is_blank(row, auto_::client_id) &&
               (!doctors || is_blank(row, clidocs::pass_id) || row[clidocs::pass_id] == main_client_doc);
    };
    return {"client_id", is_own, rows_of_client(client)};
}

/// A blank link leads to nobody, and a doctor who has only a `pass_id` was deleted on the current screens.
tables::View by_older_link(const Cursor& child, const Row& client) {
    const bool by_number = is_on(child, defends::table);
    // Defendants are looked up by the case number in capitals, so "ab12" is sought as "AB12". The
    // other tables use the key made of names and accident date.
    const std::string key =
        by_number ? whole_key(defends::casenum, upper(client[auto_::casenum])) : name_key(client);
    // A key of nothing but spaces would match every row whose link is blank. Rows that have a
    // `client_id` are refused here, so no row can come out of both views.
    const auto is_unclaimed = [linked = key.find_first_not_of(' ') != std::string::npos,
                               doctors = is_on(child, clidocs::table)](const Row& row) {
        return linked && is_blank(row, auto_::client_id) && (!doctors || is_blank(row, clidocs::pass_id));
    };
    return {by_number ? "casenum" : "comboname", is_unclaimed, {key, key}};
}

} // namespace

std::vector<RecordNumber> linked_rows(const Cursor& child, const Row& client) {
    // One lock spans both views, so that no row changes from one kind to the other between the two
    // passes.
    const auto batch = child.database().lock_for_reading();
    std::vector<RecordNumber> found;
    // A second cursor does the walking, so `child` keeps its place and its view.
    Cursor rows = child.mirror();
    for (const tables::View& view : {by_client_id(child, client), by_older_link(child, client)}) {
        rows.set_view(view);
        for (const Cursor& row : rows)
            found.push_back(row.record_number());
    }
    return found;
}

// With rows 4 and 7, a preferred 7 leads to 7, while 9 or the default 0 leads to 4.
bool go_to_linked_row(Cursor& child, const Row& client, RecordNumber preferred) {
    const std::vector<RecordNumber> rows = linked_rows(child, client);
    if (std::find(rows.begin(), rows.end(), preferred) != rows.end())
        return child.go(preferred);
    // Record 0 is no row, so the result is false when the client has none.
    return child.go(rows.empty() ? 0 : rows.front());
}

// Nothing is stored until the caller commits.
void append_linked_row(Cursor& child, const Row& client) {
    append_for_client(child, client);
    if (is_on(child, defends::table))
        child.set(defends::casenum, client[auto_::casenum]);
    else
        copy_name_key(client, child);
    if (is_on(child, clidocs::table))
        child.set(clidocs::pass_id, main_client_doc);
}

// Does nothing without a row, or for one that already has a key.
void claim_older_row(Cursor& child, const Row& client) {
    if (!child.has_row() || !is_blank(child, auto_::client_id) || is_on(child, defends::table))
        return;
    child.set(auto_::client_id, client[auto_::client_id]);
    if (is_on(child, clidocs::table))
        child.set(clidocs::pass_id, main_client_doc);
}

tables::Outcome ensure_linked_row(Cursor& child, const Row& client) {
    // Held from the search to the commit. A second user waits here and then finds the row that the
    // first one added.
    const auto lock = child.database().lock_for_writing();
    // The search comes first, so `child` is placed even when a client without a key ends the call
    // here.
    if (go_to_linked_row(child, client) || is_blank(client, auto_::client_id))
        return {};
    // The new row is pending in a cursor of its own, so a refused commit leaves nothing pending in
    // `child`.
    Cursor added = child.clone();
    append_linked_row(added, client);
    tables::Outcome outcome = added.commit();
    if (outcome)
        child.go(added.record_number());
    return outcome;
}

} // namespace ksw
