// The mark that tells one table's files from another table's, whatever their folder.
#include "platform/tables/format/moment.h"

#include <random>

namespace ksw::tables {

TableMoment TableMoment::next() const {
    TableMoment next = *this;
    while (next.mark == 0)
        next.mark = static_cast<std::uint32_t>(std::random_device{}());
    ++next.save;
    return next;
}

} // namespace ksw::tables
