// A walk that lets go of the read lock now and then.
#include "platform/tables/batches.h"

#include "platform/tables/cursors/cursor_state.h"
#include "platform/tables/storage/row_reader.h"

#include <cstring>

namespace ksw::tables {
namespace {

// Walks long tables in stretches, taking the read lock anew for each, so that writers get a turn
// in between. `visit_in_batches` asks `keep_going` while it holds no lock of its own;
// `count_in_year` reads records by number and leaves the cursor where it is.
constexpr std::int64_t rows_in_a_batch = 2000;

} // namespace

bool visit_in_batches(Cursor& rows, const std::function<void(const Cursor&)>& visit,
                      const KeepGoing& keep_going) {
    // Taken once, so `seen` may end above or below it if the table changes meanwhile.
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

std::int64_t count_in_year(const Cursor& rows, std::string_view date_field, int year) {
    Table& table = *CursorState::of(rows).table;
    const std::size_t offset = table.layout().field_offset(rows.structure().index_of(date_field));
    // Four digits with leading zeros: 2024 gives 12024 and then "2024", 87 gives "0087". They are
    // compared with the first four bytes of the field.
    const std::string digits = std::to_string(10'000 + year).substr(1);
    RowReader reader(table);
    std::int64_t count = 0;
    for (RecordNumber record = 1;;) {
        const auto batch = rows.database().lock_for_reading();
        // Read again under each lock, so rows added during the count are included.
        const RecordNumber last = std::min(rows.stored_rows(), record + rows_in_a_batch);
        if (record > last)
            return count;
        for (; record <= last; ++record) {
            const std::string_view row = reader.read(record);
            if (std::memcmp(row.data() + offset, digits.data(), digits.size()) == 0 && !is_deleted(row))
                ++count;
        }
    }
}

} // namespace ksw::tables
