// Walking a large table without keeping the other users from committing meanwhile.
#pragma once

#include "platform/tables/database.h"

namespace ksw::tables {

/// Told how many rows have been seen and how many the file holds. False gives up.
using KeepGoing = std::function<bool(std::int64_t seen, std::int64_t total)>;

/// Visits every row of the view, holding the read lock for a short run of rows at a time. `keep_going` is
/// asked between two runs, with no lock held. False when it gave up.
bool visit_in_batches(Cursor& rows, const std::function<void(const Cursor&)>& visit,
                      const KeepGoing& keep_going = {});

/// The stored rows of that cursor's table, whatever its view, whose date field lies in the year. It decodes
/// nothing, so it costs little more than reading the file, and a damaged date is merely not counted.
std::int64_t count_in_year(const Cursor& rows, std::string_view date_field, int year);

} // namespace ksw::tables
