// A reminder code: four activities, each due so many days after one date of the case. It lives in the data
// folder as `<code>.rem`.
#pragma once

#include "calendar/tasks/ticklers.h"

#include <QDir>

#include <array>

namespace ksw {

/// What `mtickstart` can be, in the order of its list.
QStringList start_date_kinds();

struct ReminderCode {
    static constexpr int code_width = 8;
    struct Activity {
        int mticknum = 0; ///< Negative for days before the start date.
        QString mticknote{};
    };

    /// Nothing when the folder has no such code. A damaged file throws `tables::Error`.
    static std::optional<ReminderCode> read(const QDir& folder, const QString& code);
    void write(const QDir& folder) const;
    /// None when the case lacks the start date. A weekend moves no task.
    std::vector<NewTask> tasks(const CaseRows& rows, QDate today) const;

    QString mtickcode{};
    QString mtickstart = start_date_kinds().constFirst();
    std::array<Activity, 4> activities{};
};

/// Whether it is one word that can be a file's name.
bool is_reminder_code(const QString& code);
/// The code that a picked file stands for, whichever folder it was picked in.
QString reminder_code_of(const QString& path);

} // namespace ksw
