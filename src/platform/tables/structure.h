// What a table is made of: its fields and its index tags.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ksw::tables {

enum class FieldType : char { text = 'C', number = 'N', date = 'D', logical = 'L', memo = 'M' };

struct FieldSpec {
    std::string name; ///< Lower case, at most 10 characters.
    FieldType type = FieldType::text;
    int width = 0; ///< Dates, logicals and memos get their fixed width when it is left 0.
    int decimals = 0;

    bool operator==(const FieldSpec&) const = default;
};

struct TagSpec {
    std::string name; ///< Lower case, at most 10 characters.
    /// Fields, `UPPER(...)`, `DTOS(date)` and `+`, as in "UPPER(name)+DTOS(born)"; or one bare date or
    /// number field.
    std::string expression;

    bool operator==(const TagSpec&) const = default;
};

/// The fields of a table in their stored order.
class Structure {
public:
    Structure() = default;
    /// Throws `Error` for a bad name, type or width, or a name used twice.
    explicit Structure(std::vector<FieldSpec> fields);

    const std::vector<FieldSpec>& fields() const { return fields_; }
    /// The position of a field, found without regard to case.
    std::optional<std::size_t> find(std::string_view name) const;
    /// As `find`, but an unknown field throws `Error`.
    std::size_t index_of(std::string_view name) const;
    const FieldSpec& field(std::string_view name) const { return fields_[index_of(name)]; }

    bool operator==(const Structure& other) const { return fields_ == other.fields_; }

private:
    std::size_t slot_of(std::string_view name) const;

    std::vector<FieldSpec> fields_;
    std::vector<std::size_t> by_name_;
};

} // namespace ksw::tables
