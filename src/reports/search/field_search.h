// The condition of the unlimited search: one field of any table against one typed value.
#pragma once

#include "reports/search/matching.h"

namespace ksw::reports {

struct FieldSearch {
    tables::Filter passes;
    QString description; ///< `AUTO.CLILNAME begins with "KO"`
};

/// Text matches by its beginning. What is no valid date searches for the empty one. Nothing for a field of
/// any other type.
std::optional<FieldSearch> field_search(const Field& field, const QString& typed);

} // namespace ksw::reports
