// Tests of one field against what a user typed, and the walk that finds the rows which pass.
//
// Typed text is only ever a value. It is compared in capitals and without its trailing blanks.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/batches.h"

namespace ksw::reports {

template <class Value>
struct Range {
    Value from{}, to{};
};

/// Both ends count, and an empty date lies before every other: an empty To lets no filled date through.
tables::Filter date_within(const Date& field, Range<QDate> range);
/// Each end is compared only as far as it reaches, so "A" to "C" takes in CORVIN and an empty end is open.
tables::Filter text_within(const Text& field, const Range<QString>& range);
tables::Filter begins_with(const Text& field, const QString& typed);
tables::Filter contains(const Text& field, const QString& typed);
tables::Filter is_one_of(const Text& field, const QStringList& texts);

using tables::KeepGoing;

/// The rows that pass this and the cursor's filter, in its order; nothing when the walk was stopped. The
/// cursor does not move, and its pending changes do not count.
std::optional<std::vector<RecordNumber>>
select_rows(const tables::Cursor& table, const tables::Filter& passes, const KeepGoing& keep_going = {});

} // namespace ksw::reports
