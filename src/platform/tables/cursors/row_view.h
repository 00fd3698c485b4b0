// A row as filters see it: bytes that lie elsewhere, under a cursor's pending changes.
#pragma once

#include "platform/tables/cursors/pending_rows.h"
#include "platform/tables/outcome.h"

namespace ksw::tables {

// Answers for one row without copying it: a field's pending change comes first, and its stored
// bytes count only where there is none. It owns neither the bytes nor the pending row, so both
// must outlive it, and a view over a reader's buffer must not be kept across the next read.
class RowView final : public Row {
public:
    RowView(Table& table, RecordNumber record, std::string_view bytes, const PendingRow* pending = nullptr)
        : table_(&table), record_(record), bytes_(bytes), pending_(pending) {}

    RecordNumber record() const { return record_; }
    std::string_view bytes() const { return bytes_; }
    // Either mark is enough: deleted in the stored bytes, or removed by a change still pending.
    bool is_live() const { return !is_deleted(bytes_) && !(pending_ && pending_->removed); }

    const Structure& structure() const override { return table_->layout().structure(); }
    bool has_row() const override { return true; }
    Value value(std::string_view field) const override { return value_at(structure().index_of(field)); }
    Value value_at(std::size_t field) const {
        if (pending_) {
            if (const auto change = pending_->fields.find(field); change != pending_->fields.end())
                return change->second.value;
        }
        return table_->value(bytes_, field);
    }
    void set_value(std::string_view /*field*/, const Value& /*value*/) override {
        throw Error("A row can be changed only through a cursor.");
    }

private:
    Table* table_;
    RecordNumber record_;
    std::string_view bytes_;
    const PendingRow* pending_;
};

} // namespace ksw::tables
