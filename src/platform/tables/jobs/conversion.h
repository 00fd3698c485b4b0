// Carries values over to the fields of the same name in another structure.
#pragma once

#include "platform/tables/cursors/row_view.h"

namespace ksw::tables {

class Conversion {
public:
    /// Both structures must outlive it. With `keep_text`, text of a live row that is longer than its new
    /// width throws `Error`; without, it is cut.
    Conversion(const Structure& from, const Structure& to, bool keep_text = false);

    /// The settled value for a field of `to`; blank when `from` lacks it. Between types it goes by way of
    /// text, and a value that would be lost on that way throws `Error`.
    Value value(const RowView& row, std::size_t field) const;

private:
    const Structure& from_;
    const Structure& to_;
    std::vector<std::optional<std::size_t>> sources_;
    bool keep_text_;
};

} // namespace ksw::tables
