// Paces a run that reads tables: short turns under the folder's lock, progress between them, and an end.
#pragma once

#include "platform/reportwriter/progress.h"
#include "platform/tables/database.h"

namespace ksw::reportwriter {

class Pace {
public:
    /// Without a database nothing is locked.
    Pace(tables::Database* database, Progress progress, std::int64_t most_steps);

    /// Counts a row or a line. Throws `Error` when there have been too many, and `Cancelled`.
    void step();
    void set_position(std::size_t done, std::size_t total);

private:
    struct Turn {
        explicit Turn(tables::Database& database) : lock(database.lock_for_reading()) {}
        tables::Database::Lock lock;
    };

    tables::Database* database_;
    Progress progress_;
    std::optional<Turn> turn_;
    std::int64_t most_steps_;
    std::int64_t steps_ = 0;
    std::int64_t done_ = 0;
    std::int64_t total_ = 0;
};

} // namespace ksw::reportwriter
