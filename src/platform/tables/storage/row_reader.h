// Reads rows, one call each, and many to a call once they are asked for in their stored order.
#pragma once

#include "platform/tables/storage/table.h"

namespace ksw::tables {

class RowReader {
public:
    explicit RowReader(Table& table) : table_(table) {}

    /// The row must exist, and the table have caught up. The bytes are good until the next call.
    std::string_view read(RecordNumber record);

private:
    Table& table_;
    std::string buffer_;
    std::uint64_t version_ = 0;
    RecordNumber first_ = 0;
    std::int64_t count_ = 0;
};

} // namespace ksw::tables
