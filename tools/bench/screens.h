// `kestrowe-bench screens` drives the real program on a large and a small office. To add lines, write a
// function in a file of its own and name it there:
//
//     const ScreenBench bench{"calendar", bench_calendar};
#pragma once

#include "support/driver/driver.h"

namespace ksw::tools {

struct Offices {
    testing::Office& large; ///< 100,000 generated clients.
    testing::Office& small; ///< 1,000.

    /// Prints `name large small ratio`.
    void compare(const char* name, const std::function<double(testing::Office&)>& milliseconds) const;
};

struct ScreenBench {
    /// Adds itself to those that `screens` runs, so it must be a constant at namespace scope.
    ScreenBench(const char* group_name, void (*measure)(const Offices&));

    std::string name;
    void (*run)(const Offices&);
};

/// In milliseconds. `prepare` comes before each run, is given its number from 0, and is not timed.
double median_time(int runs, const std::function<void()>& timed,
                   const std::function<void(int)>& prepare = {});

} // namespace ksw::tools
