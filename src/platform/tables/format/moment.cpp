// The mark that tells one table's files from another table's, whatever their folder.
#include "platform/tables/format/moment.h"

#include <random>

namespace ksw::tables {

namespace {

std::uint32_t new_mark(std::uint32_t old) {
    std::uint32_t mark = 0;
    while (mark == 0 || mark == old)
        mark = static_cast<std::uint32_t>(std::random_device{}());
    return mark;
}

} // namespace

TableMoment TableMoment::next() const {
    TableMoment next = *this;
    if (next.mark == 0)
        next.mark = new_mark(0);
    // Callers refuse a table at its last save; should one not, the save stays rather than wrap to 0.
    if (!at_last_save())
        ++next.save;
    return next;
}

TableMoment TableMoment::afresh(std::uint32_t old_mark) {
    return {new_mark(old_mark), 1, 0, 0};
}

} // namespace ksw::tables
