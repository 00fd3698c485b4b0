// Taking turns with the other users.
#include "platform/reportwriter/compose/pace.h"

#include "platform/reportwriter/error.h"

namespace ksw::reportwriter {
namespace {

/// A few milliseconds of reading: that is the longest that another user's commit waits for a report.
constexpr std::int64_t steps_per_turn = 256;

} // namespace

Pace::Pace(tables::Database* database, Progress progress, std::int64_t most_steps)
    : database_(database), progress_(std::move(progress)), most_steps_(most_steps) {}

void Pace::step() {
    if (++steps_ > most_steps_)
        throw Error("The report is too long.");
    if (steps_ % steps_per_turn == 0) {
        turn_.reset();
        advance(progress_, done_, total_);
    }
    if (database_ && !turn_)
        turn_.emplace(*database_);
}

void Pace::set_position(std::size_t done, std::size_t total) {
    done_ = static_cast<std::int64_t>(done);
    total_ = static_cast<std::int64_t>(total);
}

} // namespace ksw::reportwriter
