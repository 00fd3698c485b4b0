// Finding the client of a task, among all cases whatever the status filter.
#pragma once

#include "data/shared_tables.h"

namespace ksw {

/// The tasks are not archived with their clients, so both the live and the archived cases count.
class ClientLookup {
public:
    explicit ClientLookup(const SharedTables& tables);

    /// The `auto` row, good until the next call; null when there is none.
    const Row* client_of(const Row& task);

private:
    std::vector<tables::Cursor> cases_;
};

} // namespace ksw
