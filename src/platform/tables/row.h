// One row of named values, whether it lies in a table or only in memory.
#pragma once

#include "platform/tables/decimal.h"
#include "platform/tables/structure.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <variant>

namespace ksw::tables {

/// Rows are numbered from 1 and keep their number until a pack. 0 is no row.
using RecordNumber = std::int64_t;

using Blank = std::monostate;
using Day = std::chrono::year_month_day;
/// Text and memos are Windows-1252 bytes: text without its trailing blanks, a memo byte for byte.
/// A number, date or logical that was never filled in is `Blank`.
using Value = std::variant<Blank, std::string, Decimal, Day, bool>;

class Row {
public:
    virtual ~Row() = default;

    virtual const Structure& structure() const = 0;
    /// False before the first and past the last row of a table, where every field reads as empty.
    virtual bool has_row() const = 0;
    /// An unknown field throws `Error`.
    virtual Value value(std::string_view field) const = 0;
    /// Drops a text's trailing blanks and rounds a number to its decimals; `Blank` empties any field. A text
    /// that is too long or a number that is too large is held as it is, and refused by the commit as
    /// `too_large`, never cut. Throws `Error` for a value of the wrong type, or when there is no row.
    virtual void set_value(std::string_view field, const Value& value) = 0;

    /// Typed access, for any field description that knows its stored name and how to convert its values.
    template <class F>
    typename F::Type operator[](const F& field) const {
        return F::decode(value(field.stored_name()));
    }
    template <class F>
    void set(const F& field, const typename F::Type& new_value) {
        set_value(field.stored_name(), F::encode(new_value));
    }
    template <class F>
    void clear(const F& field) {
        set_value(field.stored_name(), Blank{});
    }

    /// Takes over every field that `source` has under the same name and type.
    void copy_from(const Row& source);

protected:
    Row() = default;
    Row(const Row&) = default;
    Row& operator=(const Row&) = default;
};

/// A row in memory: a working copy, a line of a work list, or the blank start of a new row.
class Record final : public Row {
public:
    Record() = default;
    /// A blank row.
    explicit Record(Structure structure);
    /// A copy of what `row` shows now, memos included; blank when it has no row.
    static Record copy_of(const Row& row);

    const Structure& structure() const override;
    /// False only for a default-constructed record.
    bool has_row() const override { return structure_ != nullptr; }
    Value value(std::string_view field) const override;
    void set_value(std::string_view field, const Value& value) override;

    /// In the order of the fields.
    const std::vector<Value>& values() const { return values_; }

    bool operator==(const Record& other) const { return values_ == other.values_; }

private:
    std::shared_ptr<const Structure> structure_;
    std::vector<Value> values_;
};

/// Whether a commit would accept the value for the field.
bool fits(const FieldSpec& field, const Value& value);

} // namespace ksw::tables
