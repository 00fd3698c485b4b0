// Seeks where there is a tag, and one pass in stored order where there is none.
#include "mainscreen/find/search.h"

#include "data/client.h"
#include "data/schema/auto.h"
#include "data/schema/defends.h"
#include "data/schema/pass.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"

#include <map>

namespace ksw {
namespace {

using tables::Cursor;

// Dropping the trailing blanks turns a padded key into a prefix: "SMITH   " becomes "SMITH", which
// also fits "SMITHSON". Blanks between two parts stay, so an earlier part must still match whole.
// For a key of blanks alone, `find_last_not_of` gives `npos`, adding 1 wraps to 0, and the whole
// key is erased.
std::string as_beginning(std::string key) {
    key.erase(key.find_last_not_of(' ') + 1);
    return key;
}

// Serves the rows of both child tables, passengers and defendants; a blank client key marks a row
// as detached.
bool has_owner(const Row& child) {
    return !is_blank(child, auto_::client_id);
}

// Order and position change on a clone only, so the main screen's cursor stays put until the
// caller moves it. The result of `seek` is not tested, because after a miss the record number is
// the 0 that callers check for.
RecordNumber first_with_key(const Cursor& shown, std::string_view tag, const std::string& key) {
    Cursor clients = shown.clone();
    clients.set_order(tag);
    clients.seek(key);
    return clients.record_number();
}

// The filter is set before the seek, so a detached row with a fitting key does not hide a later
// one that has a client. A copy is returned because the cursor ends with this function.
std::optional<Record> seek_child(Cursor children, const std::string& key) {
    children.set_filter(has_owner);
    if (!children.seek(key))
        return {};
    return Record::copy_of(children);
}

/// Reading the file from end to end and sorting the few hits is far quicker than walking a tag.
template <class Key>
std::vector<RecordNumber> scan(Cursor& rows, const tables::Filter& wanted, Key sort_key) {
    // A multimap keeps rows with equal keys, in the order they were inserted, so ties come out in
    // stored order.
    std::multimap<decltype(sort_key(rows)), RecordNumber> sorted;
    // With no tag set, the loop below runs in stored order. `rows` is left narrowed to the hits
    // for the caller.
    rows.set_order({});
    rows.narrow(wanted);
    for (const Cursor& row : rows)
        sorted.emplace(sort_key(row), row.record_number());
    std::vector<RecordNumber> records;
    records.reserve(sorted.size());
    for (const auto& hit : sorted)
        records.push_back(hit.second);
    return records;
}

std::vector<RecordNumber> accidents_on(Cursor& clients, QDate day) {
    return scan(
        clients, [day](const Row& client) { return client[auto_::accdate] == day; },
        [](const Row& client) { return name_key(client); });
}

// Goes back to each record in the order given, which is what carries the sorting of `scan` into
// the list. `client_id` is kept beside the cells because it need not be among the columns shown.
std::vector<Match> listed(Cursor& rows, const std::vector<RecordNumber>& records,
                          const std::vector<Field>& columns) {
    std::vector<Match> matches;
    for (const RecordNumber record : records) {
        rows.go(record);
        Match& match = matches.emplace_back(Match{rows[auto_::client_id], {}});
        for (const Field& column : columns)
            match.cells.push_back(display_text(rows, column));
    }
    return matches;
}

} // namespace

RecordNumber find_by_name(const Cursor& shown, const QString& last, const QString& first,
                          const QString& middle) {
    // With only "SMITH" typed, the blank first and middle names fall away and "SMITHSON" fits too.
    // Once a first name follows, the padding after "SMITH" stays in the key and the last name must
    // be whole.
    return first_with_key(shown, "comboname", as_beginning(name_key(last, first, middle)));
}

RecordNumber find_by_value(const Cursor& shown, const Text& field, const QString& value) {
    // The key does not go through `as_beginning`, so its padding stays and "123" does not find
    // "1234".
    return first_with_key(shown, field.stored_name(), whole_key(field, upper(value)));
}

RecordNumber find_driver(const Cursor& shown, const Row& passenger) {
    // Held until the function returns, so the scan and the later visits to its hits happen under
    // one lock.
    const auto lock = shown.database().lock_for_reading();
    Cursor clients = shown.clone();
    // The hits come in name order, so if several passenger lists hold both names, the client first
    // by name wins. The names are looked for separately, anywhere in the list and in either case.
    for (const RecordNumber record : accidents_on(clients, passenger[auto_::accdate])) {
        clients.go(record);
        const QString list = upper(clients[auto_::pass_list]);
        if (!list.isEmpty() && list.contains(upper(passenger[auto_::clilname])) &&
            list.contains(upper(passenger[auto_::clifname])))
            return record;
    }
    return 0;
}

std::optional<Record> find_witness(const SharedTables& tables, const QString& last, const QString& first,
                                   QDate born) {
    // The parts must be joined in this order, last name, first name, birth date, to agree with the
    // tag. Blanks are trimmed only after joining, so parts left empty at the end drop out and the
    // last one filled in may be a beginning.
    return seek_child(tables.open(pass::table, "passname"),
                      as_beginning(whole_key(pass::passlname, upper(last)) +
                                   whole_key(pass::passfname, upper(first)) + date_key(born).toStdString()));
}

std::optional<Record> find_defendant(const SharedTables& tables, const Text& field,
                                     const QString& beginning) {
    // The text is not padded to the field's width, and blanks typed at its end are dropped, so it
    // works as a prefix.
    return seek_child(tables.open(defends::table, field.stored_name()),
                      as_beginning(to_code_page(upper(beginning))));
}

std::vector<Match> clients_with_accident_on(const Cursor& shown, QDate day,
                                            const std::vector<Field>& columns) {
    // Covers both the scan and the reading of the cells, so the record numbers are still good when
    // `listed` goes to them.
    const auto lock = shown.database().lock_for_reading();
    Cursor clients = shown.clone();
    return listed(clients, accidents_on(clients, day), columns);
}

std::vector<Match> defendants_named(const SharedTables& tables, const QString& beginning,
                                    const std::vector<Field>& columns) {
    const auto lock = tables.database().lock_for_reading();
    Cursor defendants = tables.open(defends::table);
    // Trailing blanks are removed once, outside the predicate, since it runs for each row read and
    // a blank typed after a name would otherwise keep "SMITH" from fitting "SMITHSON".
    const auto wanted = [name = without_trailing_blanks(beginning)](const Row& row) {
        return row[defends::driver].startsWith(name, Qt::CaseInsensitive) && has_owner(row);
    };
    // Sorting by client key puts several defendants of one client next to each other, in stored
    // order among themselves.
    const auto client = [](const Row& row) { return row[defends::client_id]; };
    return listed(defendants, scan(defendants, wanted, client), columns);
}

} // namespace ksw
