// Rows in memory, and copying between rows.
#include "platform/tables/row.h"

#include "platform/tables/format/values.h"
#include "platform/tables/outcome.h"

namespace ksw::tables {

void Row::copy_from(const Row& source) {
    const Structure& theirs = source.structure();
    for (const FieldSpec& field : structure().fields()) {
        const auto index = theirs.find(field.name);
        // A field of the same name but another type is skipped and keeps its value; one whose
        // decimals differ is still taken, as `set_value` rounds to this row's.
        if (index && theirs.fields()[*index].type == field.type)
            set_value(field.name, source.value(field.name));
    }
}

// Copies of a record share this one const structure, while each has its own values.
Record::Record(Structure structure) : structure_(std::make_shared<const Structure>(std::move(structure))) {
    values_.reserve(structure_->fields().size());
    for (const FieldSpec& field : structure_->fields())
        values_.push_back(blank_value(field));
}

Record Record::copy_of(const Row& row) {
    Record copy(row.structure());
    if (row.has_row()) {
        // Stored without `set_value`, since both rows have the same structure.
        for (std::size_t index = 0; index < copy.values_.size(); ++index)
            copy.values_[index] = row.value(copy.structure_->fields()[index].name);
    }
    return copy;
}

const Structure& Record::structure() const {
    // Static, so that the reference returned for a default-constructed record stays valid.
    static const Structure none;
    return structure_ ? *structure_ : none;
}

Value Record::value(std::string_view field) const {
    return values_[structure().index_of(field)];
}

void Record::set_value(std::string_view field, const Value& value) {
    // Looked up through `structure()` first, so that an unknown name throws before the null
    // `structure_` of a default-constructed record is dereferenced.
    const std::size_t index = structure().index_of(field);
    values_[index] = settled(structure_->fields()[index], value);
}

bool fits(const FieldSpec& field, const Value& value) {
    // A memo's string, a date, a logical and `Blank` pass without a trial encoding.
    const bool measured = std::holds_alternative<Decimal>(value) ||
                          (field.type == FieldType::text && std::holds_alternative<std::string>(value));
    return !measured || encode_value(field, value).has_value();
}

} // namespace ksw::tables
