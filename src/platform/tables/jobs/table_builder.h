// Writes the rows, memos and tags of a whole new table.
#pragma once

#include "platform/tables/jobs/appender.h"
#include "platform/tables/jobs/index_builder.h"
#include "platform/tables/jobs/replacement.h"

namespace ksw::tables {

class TableBuilder {
public:
    TableBuilder(Replacement& replacement, const Structure& structure, const std::vector<TagSpec>& tags);

    /// `value_of` gives the settled value for each field by its position.
    void add(const std::function<Value(std::size_t)>& value_of, bool deleted = false);
    /// A row of a table with the same fields, byte for byte but for the places of its memos.
    void add_stored(Table& source, std::string_view row);
    /// Swaps the table in.
    void finish();

private:
    void put(std::size_t field, const Value& value);
    void write_row();

    Replacement& replacement_;
    TableHeader header_;
    IndexBuilder index_;
    Appender rows_;
    std::optional<Appender> memos_;
    std::optional<MemoTail> memo_tail_;
    std::string row_;
    std::int64_t row_count_ = 0;
};

} // namespace ksw::tables
