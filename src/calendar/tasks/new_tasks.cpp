// The fields that every writer of a task fills.
#include "calendar/tasks/new_tasks.h"

#include "calendar/tasks/task_times.h"
#include "data/client.h"
#include "data/new_rows.h"
#include "data/schema/auto.h"
#include "data/schema/notes.h"
#include "data/standard_values.h"

namespace ksw {

// Fills and stamps the rows of the notes table, and turns their begin and end times into text that
// can be compared. append_task() only adds a row to the caller's cursor; committing it is left to
// the caller.
TaskOwner task_owner(const Row& client) {
    return {client[auto_::client_id], full_name(client)};
}

TaskOwner office_as_owner() {
    return {general_purpose_task, general_purpose_task};
}

void append_task(tables::Cursor& tasks, const TaskOwner& owner, const NewTask& task,
                 const TaskAuthor& author) {
    tasks.append();
    set_fields(tasks, {{notes::client_id, owner.client_id},
                       {notes::cal_combo, owner.cal_combo},
                       {notes::notedate, task.due},
                       {notes::line, task.line},
                       {notes::person, task.person},
                       {notes::who_input, author.comp_user},
                       {notes::original, author.today},
                       {notes::carrytask, task.carrytask},
                       {notes::doneyet, false}});
}

void append_statute_task(tables::Cursor& tasks, const Row& client, const TaskAuthor& author) {
    // A client without a valid statute date gets no task, and the caller is not told.
    if (const QDate statute = client[auto_::statute]; statute.isValid())
        append_task(tasks, task_owner(client), {.due = statute, .line = statute_task}, author);
}

QString sort_time(const Row& task) {
    return Military_Time(task[notes::begin]);
}

void stamp_saved_task(Row& task, const QString& comp_user) {
    task.set(notes::who_input, comp_user);
    // Derived from the begin time, so it has to be set again whenever that may have changed.
    task.set(notes::extra1, sort_time(task));
}

bool ends_before_it_begins(const Row& task) {
    // An end that yields no text passes, and so does a missing begin, since empty text is never
    // greater. Equal times pass as well.
    const QString end = Military_Time(task[notes::end]);
    return !end.isEmpty() && sort_time(task) > end;
}

} // namespace ksw
