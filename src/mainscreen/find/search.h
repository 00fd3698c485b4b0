// The searches of Find Client. None moves a shared cursor. `shown` is the main screen's cursor on `auto`,
// whose status filter holds for them too.
#pragma once

#include "data/shared_tables.h"

#include <optional>

namespace ksw {

// These give a row of `auto`, or 0.

/// The last name that is typed may be a beginning; those before it must be whole.
RecordNumber find_by_name(const tables::Cursor& shown, const QString& last, const QString& first,
                          const QString& middle);
/// The whole value of a field that has a tag of its name, in either case.
RecordNumber find_by_value(const tables::Cursor& shown, const Text& field, const QString& value);
/// The first client with the passenger's accident date whose passenger list holds both of the names.
RecordNumber find_driver(const tables::Cursor& shown, const Row& passenger);

// These give a copy of a child row. Rows that were detached from their client are passed over.

/// With a date of birth, both names must be whole.
std::optional<Record> find_witness(const SharedTables& tables, const QString& last, const QString& first,
                                   QDate born);
/// By the beginning of a field that has a tag of its name.
std::optional<Record> find_defendant(const SharedTables& tables, const Text& field, const QString& beginning);

/// A line of a list to pick from.
struct Match {
    QString client_id;
    QStringList cells;
};

/// In name order.
std::vector<Match> clients_with_accident_on(const tables::Cursor& shown, QDate day,
                                            const std::vector<Field>& columns);
/// In the order of their clients' keys.
std::vector<Match> defendants_named(const SharedTables& tables, const QString& beginning,
                                    const std::vector<Field>& columns);

} // namespace ksw
