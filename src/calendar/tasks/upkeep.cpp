// Carrying tasks over, mending them and removing them.
#include "calendar/tasks/upkeep.h"

#include "calendar/tasks/task_views.h"
#include "data/schema/notes.h"
#include "data/standard_values.h"

#include <map>

namespace ksw {
namespace {

using tables::Cursor;

/// The long search holds nobody up. Only the tasks that it found are looked at again, and changed, under the
/// write lock, so another desk that does the same at the same moment causes no conflict.
tables::Outcome change_tasks(tables::Database& database, const tables::View& view,
                             const tables::Filter& needs_it, const std::function<void(Cursor&)>& change,
                             const tables::KeepGoing& keep_going = {}) {
    Cursor tasks = database.open(notes::table);
    tasks.set_view(view);
    std::vector<RecordNumber> found;
    const auto note = [&](const Cursor& task) {
        // Only the record number is kept. The changes wait until the walk is over, because a new
        // `notedate` would move a row within the very order being walked.
        if (needs_it(task))
            found.push_back(task.record_number());
    };
    // A walk that does not finish changes nothing, even if it had already found tasks. Neither
    // case takes the write lock.
    if (!visit_in_batches(tasks, note, keep_going) || found.empty())
        return {};
    const auto writing = database.lock_for_writing();
    // The row may have gone or been mended since the search. `needs_it` thus runs twice for a
    // found task and must give the same answer for the same row; a counting filter such as
    // `second_statute_task` does not fit here.
    for (const RecordNumber record : found)
        if (tasks.go(record) && needs_it(tasks))
            change(tasks);
    return tasks.commit();
}

bool is_carried_over(const Row& task, QDate today) {
    // A task due today stays as it is. An empty date is earlier than today, so a marked task
    // without a date receives one.
    return task[notes::carrytask] && !task[notes::doneyet] && task[notes::notedate] < today;
}

bool lacks_name(const Row& task) {
    // A name of up to three characters counts as lacking: "Lee" is replaced, "Lee," is kept.
    return task[notes::cal_combo].size() < 4;
}

} // namespace

tables::Outcome carry_over_all_tasks(tables::Database& database, QDate today) {
    // The range ends yesterday, so the search does not read tasks that are due today or later.
    return change_tasks(
        database, tasks_due({{}, today.addDays(-1)}),
        [&](const Row& task) { return is_carried_over(task, today); },
        [&](Row& task) { task.set(notes::notedate, today); });
}

tables::Outcome bring_tasks_up_to_date(tables::Database& database, const TaskOwner& client, QDate today) {
    return change_tasks(
        database, tasks_of_client(client.client_id),
        [&](const Row& task) { return is_carried_over(task, today) || lacks_name(task); },
        [&](Row& task) {
            // A task may have been found for either reason. Each is tested again by itself, so
            // that a task which only lacks its name keeps its date.
            if (is_carried_over(task, today))
                task.set(notes::notedate, today);
            if (lacks_name(task))
                task.set(notes::cal_combo, client.cal_combo);
        });
}

tables::Outcome fill_sort_times(tables::Database& database) {
    // The view has no range, so the whole table is read, but only rows whose stored time differs
    // are written.
    return change_tasks(
        database, {}, [](const Row& task) { return task[notes::extra1] != sort_time(task); },
        [](Row& task) { task.set(notes::extra1, sort_time(task)); });
}

tables::Filter second_statute_task() {
    // The counts live inside the filter, so each pass over the tasks needs a new one. Other tasks
    // do not count: for one client, statute, call, statute, statute picks the third task only.
    return [seen = std::map<QString, int>()](const Row& task) mutable {
        return task[notes::line].startsWith(statute_task) && ++seen[task[notes::client_id]] == 2;
    };
}

tables::Outcome remove_orphaned_tasks(const SharedTables& tables,
                                      const std::function<void(const Row&)>& removing,
                                      const tables::KeepGoing& keep_going) {
    ClientLookup clients(tables);
    return change_tasks(
        tables.database(), {.order = "client_id"},
        [&](const Row& task) {
            // General-purpose tasks belong to no client and would otherwise look orphaned, so they
            // are ruled out before the lookup.
            return task[notes::client_id] != general_purpose_task && !clients.client_of(task);
        },
        [&](Cursor& task) {
            // Told first, while the row can still be read.
            removing(task);
            task.remove();
        },
        keep_going);
}

} // namespace ksw
