// A row for one box to show, in which a value can stand in for the stored one without changing anything.
#pragma once

#include "platform/tables/row.h"

#include <optional>

namespace ksw {

class StandIn final : public tables::Row {
public:
    explicit StandIn(Row& row) : row_(row) {}

    /// Until it is dropped, or the user types over it.
    void show(tables::Value value) { shown_ = std::move(value); }
    void drop() { shown_.reset(); }

    const tables::Structure& structure() const override { return row_.structure(); }
    bool has_row() const override { return row_.has_row(); }
    tables::Value value(std::string_view field) const override {
        return shown_ ? *shown_ : row_.value(field);
    }
    void set_value(std::string_view field, const tables::Value& value) override {
        row_.set_value(field, value);
        drop();
    }

private:
    Row& row_;
    std::optional<tables::Value> shown_;
};

} // namespace ksw
