// Looking after the task table. Each change to many tasks at once is one commit: after a refusal no task
// has changed.
#pragma once

#include "calendar/tasks/client_lookup.h"
#include "calendar/tasks/new_tasks.h"
#include "platform/tables/batches.h"

namespace ksw {

/// Brings the overdue tasks that are marked for it, and not done, forward to today.
tables::Outcome carry_over_all_tasks(tables::Database& database, QDate today);
/// The same for one client, whose name also goes into the tasks that lack it.
tables::Outcome bring_tasks_up_to_date(tables::Database& database, const TaskOwner& client, QDate today);
/// Gives every task the four-digit begin time by which it sorts within its day.
tables::Outcome fill_sort_times(tables::Database& database);

/// Given the tasks one after another, picks each client's second task whose text begins "Statute Of
/// Limitation": a date of the case was changed and the old task stayed. A third is not picked again.
tables::Filter second_statute_task();

/// Removes the tasks whose client no longer exists, and tells `removing` of each before the commit. An
/// archived client still exists.
tables::Outcome remove_orphaned_tasks(const SharedTables& tables,
                                      const std::function<void(const Row&)>& removing,
                                      const tables::KeepGoing& keep_going = {});

} // namespace ksw
