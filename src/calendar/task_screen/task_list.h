// The tasks that a task screen lists, one client's or the whole office's, and which of them is current.
#pragma once

#include "calendar/tasks/new_tasks.h"
#include "platform/forms/grid.h"

namespace ksw {

/// No tag has a client's tasks in date order, and walking the date tag for them would read the whole
/// office's. So a client's few tasks are found by key and sorted in memory.
class TaskList {
public:
    /// Without a client, the office's list.
    TaskList(tables::Database& database, std::optional<TaskOwner> client);

    bool is_for_office() const { return !client_; }
    /// Whom a task belongs to that is added here.
    TaskOwner owner() const { return client_.value_or(office_as_owner()); }
    std::optional<QString> client_id() const;

    /// Stands on the current task, and holds the pending edit.
    tables::Cursor& current() { return tasks_; }
    /// The stored tasks, as of the last `recount`.
    qint64 count() const { return count_; }
    void recount() { count_ = tasks_.clone().count(); }

    // Each leaves no task current when it returns false.

    bool go_first() { return go_on_or_after({}); }
    bool go_on_or_after(QDate day);
    bool go_to_day(QDate day);

    std::vector<Record> tasks_on(QDate day) const;

    forms::Grid grid(bool with_author);

private:
    std::optional<TaskOwner> client_;
    tables::Cursor tasks_;
    qint64 count_ = 0;
};

} // namespace ksw
