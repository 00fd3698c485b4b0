// Scanning through SANE's `scanimage`, which runs as a process of its own.
#pragma once

#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace ksw::desktop {

inline constexpr auto no_scanner_found = "No scanner was found. Check that it is connected and switched on.";

struct Scanner {
    QString device; ///< SANE's name for it.
    QString description;
};

/// Can take many seconds. `keep_waiting` is asked several times a second, and ends the search by returning
/// false. Where SANE is not installed there are none.
std::vector<Scanner> find_scanners(const std::function<bool()>& keep_waiting);

struct ScanRequest {
    QString device; ///< Empty for the first that is found.
    QString folder;
    /// A page's name is this, the lowest number that is not taken ("01"), and ".jpg".
    QString prefix;
    /// The folder whose inside the pages must not be filed out of, such as through a link put in place of
    /// `folder` during the scan; `folder` itself when empty.
    QString within{};
};

struct ScanResult {
    QStringList pages; ///< Those before a fault or a cancellation are kept.
    QString fault;     ///< In words for the user; empty when there was none.
};

/// One scan at 200 dpi, in the background: every sheet in the feeder, or else the one on the glass. A page
/// appears in the folder whole, and never replaces a file.
class Scan {
public:
    explicit Scan(ScanRequest request);
    /// Cancels, and waits for the scanner to stop.
    ~Scan();

    /// Whether it has ended, waiting at most that long.
    bool wait(std::chrono::milliseconds time);
    void cancel() { cancelled_ = true; }
    /// Only once it has ended.
    const ScanResult& result() const { return result_; }

private:
    std::atomic<bool> cancelled_ = false;
    ScanResult result_;
    std::unique_ptr<QThread> thread_;
};

} // namespace ksw::desktop
