// How a long run says how far it is, and how it is stopped.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>

namespace ksw::reportwriter {

/// Called now and then, never while the data folder is locked. `total` is 0 while it is not known.
/// Returning false cancels the run.
using Progress = std::function<bool(std::int64_t done, std::int64_t total)>;

/// Thrown by a run whose `Progress` returned false. It leaves no file behind.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The report was cancelled."; }
};

inline void advance(const Progress& progress, std::int64_t done, std::int64_t total) {
    if (progress && !progress(done, total))
        throw Cancelled();
}

} // namespace ksw::reportwriter
