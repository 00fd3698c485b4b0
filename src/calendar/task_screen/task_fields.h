// The boxes of one task, and the lists that they offer.
#pragma once

#include "calendar/tasks/new_tasks.h"
#include "platform/forms/boxes.h"

namespace ksw {

struct App;

/// The current client. When there is none, the user has been told.
std::optional<TaskOwner> current_task_owner(App& app);
/// Every user's initials, then "ALL".
QStringList person_list(App& app);

/// What differs between the task screen and its earlier form.
struct TaskBoxes {
    forms::Item date, begin, end, person;
    forms::Item author{};
};

forms::Item task_fields(const TaskBoxes& boxes);

} // namespace ksw
