// A row of a client's table that is edited in memory and written back later, with no lock or open table in
// between.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

class RowCopy {
public:
    /// Copies the cursor's row; blank when it has none.
    void load(const tables::Cursor& cursor);

    /// It keeps its address through every `load`.
    Record& row() { return row_; }
    const Record& row() const { return row_; }
    /// The row that was copied; 0 for none.
    RecordNumber record_number() const { return record_; }
    bool changed() const { return row_ != loaded_; }

    /// Puts the fields that were changed here into the cursor's row, for the caller to commit. It refuses
    /// when there is no row, or somebody else has meanwhile stored another value in one of those fields.
    tables::Outcome put_changes(tables::Cursor& cursor) const;

private:
    Record row_, loaded_;
    RecordNumber record_ = 0;
};

} // namespace ksw
