// Moving through the tasks in date order.
#include "calendar/task_screen/task_list.h"

#include "calendar/tasks/task_views.h"
#include "data/schema/notes.h"
#include "platform/fields/display.h"
#include "platform/tables/database.h"

namespace ksw {

using namespace forms;

// Keeps one cursor on the notes table in date order and moves it to the task that a day calls for.
// For a client a view narrows the cursor; for the office it covers the whole table. The moves by
// day all go through go_on_or_after().
TaskList::TaskList(tables::Database& database, std::optional<TaskOwner> client)
    : client_(std::move(client)), tasks_(database.open(notes::table, "notedate")) {
    if (client_)
        tasks_.set_view(tasks_of_client(client_->client_id));
}

std::optional<QString> TaskList::client_id() const {
    return client_ ? std::optional(client_->client_id) : std::nullopt;
}

bool TaskList::go_on_or_after(QDate day) {
    if (is_for_office())
        return tasks_.seek_nearest(date_key(day).toStdString());
    const auto reading = tasks_.database().lock_for_reading();
    // The map sorts by task_order_key, so its first entry is the earliest task. An invalid day, as
    // from go_first(), lets each task through.
    std::map<QString, RecordNumber> later;
    for (const tables::Cursor& task : tasks_)
        if (task[notes::notedate] >= day)
            later.emplace(task_order_key(task), task.record_number());
    return !later.empty() && tasks_.go(later.begin()->second);
}

bool TaskList::go_to_day(QDate day) {
    // If the 3rd is asked for and the next task is on the 5th, the cursor is moved off it and the
    // result is false.
    if (go_on_or_after(day) && tasks_[notes::notedate] != day)
        tasks_.go_past_last();
    return tasks_.has_row();
}

std::vector<Record> TaskList::tasks_on(QDate day) const {
    const auto reading = tasks_.database().lock_for_reading();
    // A second cursor does the reading, so the current task stays where it is.
    tables::Cursor due = tasks_.mirror();
    due.set_view(tasks_due({day, day}, client_id()));
    std::vector<Record> tasks;
    for (const Row& task : due)
        tasks.push_back(Record::copy_of(task));
    return tasks;
}

Grid TaskList::grid(bool with_author) {
    std::vector<GridColumn> columns{
        column("Date", notes::notedate),    column("Things To Do", notes::line),
        column("Begin Time", notes::begin), column("End Time", notes::end),
        column("Person", notes::person, 5), check_column("Done Yet", notes::doneyet)};
    if (with_author)
        columns.push_back(column("Who Input", notes::who_input));
    Grid list(tasks_, std::move(columns));
    // The same key as in go_on_or_after(), so the grid and the search agree on which task comes
    // first.
    if (client_)
        list.sorted_by(task_order_key);
    return list.lines(3).named("tasks").stretch();
}

} // namespace ksw
