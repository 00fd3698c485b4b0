// The lower half of a task screen.
#include "calendar/task_screen/task_fields.h"

#include "calendar/tasks/day_schedule.h"
#include "data/schema/notes.h"
#include "data/schema/usesys.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

namespace ksw {

using namespace forms;

// Supplies what a task screen needs around one task: its owner, the persons to choose from and the
// layout of its boxes. The owner is taken from the current row of the shared auto_ table.
// task_fields() places the boxes that the caller passes in and binds the others to their notes
// fields itself.
std::optional<TaskOwner> current_task_owner(App& app) {
    if (app.tables.auto_.has_row())
        return task_owner(app.tables.auto_);
    tell_status(app, "No client is selected.");
    return {};
}

QStringList person_list(App& app) {
    QStringList persons;
    // The table is read at each call, so a list already handed out does not follow later changes.
    for (const Row& user : app.database.open(usesys::table))
        persons << user[usesys::users_init];
    return persons << everyone;
}

Item task_fields(const TaskBoxes& boxes) {
    // Number and name part at the third box: com[4] is called "Additional Comments 3".
    const auto comment = [](int number, const char* name) {
        return text(notes::com[number]).width(33).called(name);
    };
    // Without an author box its row stays empty.
    return panel(Column{
        Line{"Things To Do", text(notes::line).width(50)},
        Line{"Date", boxes.date, gap(), "Begin Time", boxes.begin, gap(), "End Time", boxes.end},
        Columns{Fields{{"Person(s) Responsible For Completing Task", boxes.person},
                       {"Has This Task Been Done Yet (Y/N) ?", yes_no(notes::doneyet)},
                       {"Carry Task Over To Next Day If Not Completed (Y/N) ?", yes_no(notes::carrytask)},
                       boxes.author ? Items{"Record Input or Last Modified By:", boxes.author} : Items{}},
                Fields{{"Additional Comments"},
                       {comment(1, "Additional Comments")},
                       {comment(2, "Additional Comments 2")},
                       {comment(4, "Additional Comments 3")}}
                    .stretch()}});
}

} // namespace ksw
