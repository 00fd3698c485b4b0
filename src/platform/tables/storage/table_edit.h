// What one commit does to one table, gathered in memory under the folder's write lock.
#pragma once

#include "platform/tables/storage/row_reader.h"

namespace ksw::tables {

class TableEdit {
public:
    explicit TableEdit(Table& table);

    /// The row as this commit has it so far, to be changed in place.
    std::string& row(RecordNumber record);
    RecordNumber append();
    /// The value must be settled, and fit.
    void set(RecordNumber record, std::size_t field, const Value& value);

    /// Also changes the cached tags, so the table must be told to `forget` unless the batch is committed.
    void add_to(Batch& batch);
    std::int64_t rows() const { return rows_; }
    /// After `add_to`: the moment that the save gives the table.
    const TableMoment& moment() const { return moment_; }

private:
    struct EditedRow {
        std::string before; ///< Empty for a new row.
        std::string after;
    };

    Table& table_;
    RowReader reader_;
    std::int64_t rows_;
    std::map<RecordNumber, EditedRow> edited_;
    std::optional<MemoTail> memos_;
    TableMoment moment_;
};

} // namespace ksw::tables
