// Running a long job under a progress window with a Cancel button.
#pragma once

#include "platform/forms/progress.h"
#include "reports/search/matching.h"

namespace ksw::reports {

/// Gives `job` its `KeepGoing`. The window is gone before the caller sees the result.
template <class Job>
auto showing_progress(forms::Ui& ui, const QString& doing, Job job) {
    forms::Progress window(ui, doing, forms::Progress::Cancel::allowed);
    return job(KeepGoing([&window](qint64 done, qint64 total) { return window.step(done, total); }));
}

} // namespace ksw::reports
