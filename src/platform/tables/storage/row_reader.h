// Reads rows, one call each, and many to a call once they are asked for in their stored order.
#pragma once

#include "platform/tables/storage/table.h"

namespace ksw::tables {

class RowReader {
public:
    explicit RowReader(Table& table) : table_(table) {}

    /// The row must exist, and the table have caught up. The bytes are good until the next call.
    std::string_view read(RecordNumber record) {
        // Inline, since a walk in the stored order finds nearly every row already read.
        if (version_ != table_.version() || record < first_ || record >= first_ + count_)
            read_ahead(record);
        const std::size_t length = table_.layout().row_length();
        return {&buffer_[static_cast<std::size_t>(record - first_) * length], length};
    }

private:
    void read_ahead(RecordNumber record);

    Table& table_;
    std::string buffer_;
    std::uint64_t version_ = 0;
    RecordNumber first_ = 0;
    std::int64_t count_ = 0;
};

} // namespace ksw::tables
