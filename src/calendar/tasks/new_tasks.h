// Making tasks. Each becomes a pending row of the `notes` cursor that is given, so the caller can commit it
// together with whatever caused it.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

/// Whom a task belongs to.
struct TaskOwner {
    QString client_id;
    QString cal_combo; ///< The name, as it was when the task was made.
};

/// From the client's `auto` row.
TaskOwner task_owner(const Row& client);
/// For general-purpose tasks.
TaskOwner office_as_owner();

/// Who makes a task, and when.
struct TaskAuthor {
    QString comp_user;
    QDate today;
};

struct NewTask {
    QDate due{};
    QString line{};
    QString person{};
    bool carrytask = false;

    bool operator==(const NewTask&) const = default;
};

/// Leaves the cursor on the new row.
void append_task(tables::Cursor& tasks, const TaskOwner& owner, const NewTask& task,
                 const TaskAuthor& author);
/// "Statute Of Limitation", on the statute date that the client's row shows. No date gives no task.
void append_statute_task(tables::Cursor& tasks, const Row& client, const TaskAuthor& author);

/// The four-digit begin time by which a task sorts within its day, as `notes::extra1` keeps it.
QString sort_time(const Row& task);
/// What Save writes into a task that the user has changed: who saved it last, and its sort time.
void stamp_saved_task(Row& task, const QString& comp_user);
/// A task with no end time, or with a time that the list does not offer, never ends too early.
bool ends_before_it_begins(const Row& task);

} // namespace ksw
