// What an older things-to-do report is asked to list.
#pragma once

#include "calendar/tasks/task_views.h"
#include "platform/fields/field.h"

namespace ksw {

/// As typed. Whatever is left empty takes no part.
struct OlderTaskCriteria {
    DateRange days{}; ///< Counts only with both ends.
    QString crit_person{}, crit_doneyet{}, crit_word{};
    QString crit_combo{}, client_id{}; ///< The chosen client's name key, and key.

    /// The tasks that meet them all, by date and begin time.
    tables::View view() const;
};

} // namespace ksw
