// The tables of a data folder as data: for creating, re-indexing and searching them, and for layouts.
#pragma once

#include "platform/fields/field.h"

#include <optional>
#include <vector>

namespace ksw::schema {

struct Table {
    std::string_view name;
    std::vector<Field> fields{};
    tables::Structure structure{};
    std::vector<tables::TagSpec> tags{};
};

const std::vector<Table>& all_tables();
/// By name or alias (`docs_4_pass`, `lookup_driver`), without regard to case; null when there is none.
const Table* find_table(std::string_view alias);
/// As `find_table`, but an unknown name throws `tables::Error`.
const Table& table(std::string_view alias);
/// "auto.clilname", without regard to case. Secret fields are found too: ask `is_secret` before showing one.
std::optional<Field> find_field(const QString& qualified_name);

/// Whether a field of this name holds a password or its hash, in its own table or in a copy of it.
bool is_secret(std::string_view field_name);
inline bool is_secret(const Field& field) {
    return is_secret(field.stored_name());
}

} // namespace ksw::schema
