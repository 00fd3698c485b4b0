// Showing how far a long job has come.
#pragma once

#include "platform/forms/ui.h"
#include "platform/tables/batches.h"

#include <QElapsedTimer>

class QProgressDialog;

namespace ksw::forms {

/// Its window appears only once the job has taken a moment. While it shows, the other windows are drawn
/// but take no input, and no repeating timer runs, so nothing can disturb the job's tables.
class Progress {
public:
    enum class Cancel { no, allowed };

    Progress(Ui& ui, QString text, Cancel cancel = Cancel::no);
    ~Progress();

    /// Cheap enough to call for every row. False once the user has cancelled.
    bool step(qint64 done, qint64 total);

private:
    Ui& ui_;
    QString text_;
    Cancel cancel_;
    QElapsedTimer since_shown_;
    std::unique_ptr<QProgressDialog> dialog_;
};

/// Gives what `job(keep_going)` gives. The window is gone by then, so the result can be reported at once.
template <class Job>
auto showing_progress(Ui& ui, const QString& text, Progress::Cancel cancel, Job job) {
    Progress window(ui, text, cancel);
    return job(tables::KeepGoing(std::bind_front(&Progress::step, &window)));
}

/// As above, with a Cancel button.
template <class Job>
auto showing_progress(Ui& ui, const QString& text, Job job) {
    return showing_progress(ui, text, Progress::Cancel::allowed, std::move(job));
}

} // namespace ksw::forms
