// A walk that lets go of the read lock now and then.
#include "platform/tables/batches.h"

namespace ksw::tables {

bool visit_in_batches(Cursor& rows, const std::function<void(const Cursor&)>& visit,
                      const KeepGoing& keep_going) {
    constexpr std::int64_t rows_in_a_batch = 2000;
    const std::int64_t total = rows.stored_rows();
    std::int64_t seen = 0;
    for (rows.first(); rows.has_row();) {
        if (keep_going && !keep_going(seen, total))
            return false;
        const auto batch = rows.database().lock_for_reading();
        for (const auto end = seen + rows_in_a_batch; seen < end && rows.has_row(); ++seen, rows.next())
            visit(rows);
    }
    return true;
}

} // namespace ksw::tables
